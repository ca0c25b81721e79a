/*
 * Rewrites a graphic's mesh as two layers: shifted, recoloured copies at vertices 0 to n-1, then
 * the originals at n to 2n-1. An empty mesh stays empty, and each setter marks the graphic dirty.
 */
#include "engine/ui/shadow.h"

#include <vector>

namespace engine {

void Shadow::SetEffectColor(Color c) {
  effectColor_ = c;
  MarkGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 d) {
  effectDistance_ = d;
  MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool on) {
  useGraphicAlpha_ = on;
  MarkGraphicDirty();
}

void Shadow::ModifyMesh(UIMesh& mesh) {
  const int n = mesh.VertexCount();
  if (n == 0) return;
  std::vector<UIVertex>& verts = mesh.MutableVertices();
  const Color32 shadow = Color32::From(effectColor_);
  // The shadow goes first, so the original draws over it.
  std::vector<UIVertex> combined;
  combined.reserve(static_cast<size_t>(n) * 2);
  for (const UIVertex& v : verts) {
    UIVertex s = v;
    s.position.x += effectDistance_.x;
    s.position.y += effectDistance_.y;
    s.color = shadow;
    // Adding 127 rounds to nearest: alphas 128 and 128 give (16384 + 127) / 255 = 64.
    if (useGraphicAlpha_) s.color.a = static_cast<uint8_t>((shadow.a * v.color.a + 127) / 255);
    combined.push_back(s);
  }
  combined.insert(combined.end(), verts.begin(), verts.end());
  // Copied because Clear() comes before the indices are used again.
  const std::vector<uint32_t> original = mesh.Indices();
  mesh.Clear();
  mesh.Reserve(combined.size(), original.size() * 2);
  for (const UIVertex& v : combined) mesh.AddVert(v);
  // For a four-vertex quad, shadow triangle 0, 1, 2 is repeated as 4, 5, 6 for the original.
  const auto offset = static_cast<uint32_t>(n);
  for (size_t i = 0; i + 2 < original.size(); i += 3) mesh.AddTriangle(original[i], original[i + 1], original[i + 2]);
  for (size_t i = 0; i + 2 < original.size(); i += 3)
    mesh.AddTriangle(original[i] + offset, original[i + 1] + offset, original[i + 2] + offset);
}

}  // namespace engine
