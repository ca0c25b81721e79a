#pragma once
// Base of every drawn UI element: colour, raycast target and a mesh in its own rect's space that
// is rebuilt only when marked dirty (then mesh modifiers on the same object edit it).
#include <cstdint>
#include <utility>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c);
  /// Pointer casts hit this graphic; default true.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  /// Multiplied with the vertex colours when the canvas batches (buttons fade it); no mesh rebuild.
  Color Tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  /// The texture the mesh samples; null draws white.
  virtual TexturePtr MainTexture() const { return nullptr; }
  /// The rect in own space (pivot at the origin), canvas units.
  Rect GetRect() const;
  /// The nearest canvas at or above this object, or null.
  Canvas* GetCanvas() const;

  void SetVerticesDirty() { verticesDirty_ = true; }
  bool VerticesDirty() const { return verticesDirty_; }
  /// The mesh, rebuilt first when dirty or when the rect changed size.
  const UIMesh& Mesh();
  /// How often Mesh() rebuilt (tests count rebuilds).
  uint64_t RebuildCount() const { return rebuilds_; }
  /// True when `localPoint` (own space) lies on this graphic.
  virtual bool HitTest(Vector2 localPoint) const { return GetRect().Contains(localPoint); }

  /// Warns when the object has no layout rect: the graphic would have no size.
  void OnEnable() override;

 protected:
  /// Writes the graphic's own geometry; the default is one quad over the rect in the colour.
  virtual void OnPopulateMesh(UIMesh& mesh);
  /// The canvas scale (pixels per canvas unit), which text uses to rasterise sharply.
  float CanvasPixelsPerUnit() const;
  /// Stores a setting that shapes the mesh and marks the mesh for a rebuild, only when the value
  /// changed (setting the same value every frame costs no rebuild). Returns whether it changed.
  template <typename V>
  bool SetMeshSetting(V& setting, V value) {
    if (setting == value) return false;
    setting = std::move(value);
    SetVerticesDirty();
    return true;
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  bool verticesDirty_ = true;
  Rect builtRect_;
  float builtPixelsPerUnit_ = 0.0f;
  uint64_t rebuilds_ = 0;
  UIMesh mesh_;
};

/// A component that edits the mesh of the graphic on its object after every rebuild (drop shadows,
/// underlines). It may read, change and add vertices and triangles.
class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(UIMesh& mesh) = 0;
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }

 protected:
  /// Call after changing a setting, so the graphic rebuilds with it.
  void MarkGraphicDirty();
};

}  // namespace engine
