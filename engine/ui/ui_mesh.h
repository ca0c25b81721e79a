#pragma once
// The mesh a graphic builds and mesh modifiers edit: vertices plus a triangle list.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class UIMesh {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  int IndexCount() const { return static_cast<int>(indices_.size()); }
  void Reserve(size_t vertexCount, size_t indexCount) {
    vertices_.reserve(vertexCount);
    indices_.reserve(indexCount);
  }

  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  /// Indices into this mesh's vertices; out-of-range triangles are refused with a warning.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Corners listed upper-left, upper-right, lower-right, lower-left.
  void AddQuad(const std::array<UIVertex, 4>& corners);
  /// An axis-aligned quad over `r` showing the texture part `uv`, in one colour.
  void AddRect(const Rect& r, const Rect& uv, Color32 color);
  /// Vertex i, or a default vertex with a warning when i is out of range.
  UIVertex GetVertex(int i) const;
  void SetVertex(int i, const UIVertex& v);

  /// The triangle list expanded into three vertices per triangle (six per quad).
  void GetTriangleStream(std::vector<UIVertex>& out) const;

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  std::vector<UIVertex>& MutableVertices() { return vertices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
