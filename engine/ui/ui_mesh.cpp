/*
 * Appends vertices and triangle indices and expands them into a plain vertex stream. AddTriangle
 * and AddQuad store only indices of vertices already in the mesh, and GetTriangleStream relies on
 * that when it looks them up unchecked.
 */
#include "engine/ui/ui_mesh.h"

#include "engine/core/log.h"

namespace engine {

void UIMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const auto n = static_cast<uint32_t>(vertices_.size());
  if (a >= n || b >= n || c >= n) {
    Log::Warn("UIMesh::AddTriangle({}, {}, {}) with only {} vertices: add the vertices first", a, b, c, n);
    return;
  }
  indices_.insert(indices_.end(), {a, b, c});
}

void UIMesh::AddQuad(const std::array<UIVertex, 4>& corners) {
  // Taken before the insert, so it is the index of the first new corner.
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // Two clockwise triangles (y up) share the diagonal from upper-left to lower-right: with 8
  // vertices stored before, they are 8, 9, 10 and 10, 11, 8.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

void UIMesh::AddRect(const Rect& r, const Rect& uv, Color32 c) {
  // The top edge takes the uv's YMax, in keeping with textures whose row 0 is the bottom.
  AddQuad({UIVertex{{r.XMin(), r.YMax(), 0}, {uv.XMin(), uv.YMax()}, c},
           UIVertex{{r.XMax(), r.YMax(), 0}, {uv.XMax(), uv.YMax()}, c},
           UIVertex{{r.XMax(), r.YMin(), 0}, {uv.XMax(), uv.YMin()}, c},
           UIVertex{{r.XMin(), r.YMin(), 0}, {uv.XMin(), uv.YMin()}, c}});
}

UIVertex UIMesh::GetVertex(int i) const {
  if (i < 0 || i >= VertexCount()) {
    Log::Warn("UIMesh::GetVertex({}) outside {} vertices", i, VertexCount());
    return {};
  }
  return vertices_[static_cast<size_t>(i)];
}

void UIMesh::SetVertex(int i, const UIVertex& v) {
  if (i < 0 || i >= VertexCount()) {
    Log::Warn("UIMesh::SetVertex({}) outside {} vertices", i, VertexCount());
    return;
  }
  vertices_[static_cast<size_t>(i)] = v;
}

void UIMesh::GetTriangleStream(std::vector<UIVertex>& out) const {
  out.clear();
  out.reserve(indices_.size());
  for (uint32_t i : indices_) out.push_back(vertices_[i]);
}

}  // namespace engine
