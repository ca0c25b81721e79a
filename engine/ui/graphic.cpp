#include "engine/ui/graphic.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::SetColor(Color c) { SetMeshSetting(color_, c); }

void Graphic::OnEnable() {
  SetVerticesDirty();
  if (!GetTransform().HasRect())
    Log::Warn("UI graphic on '{}' has no layout rect, so it has no size: give the object a rect", Name());
}

Rect Graphic::GetRect() const { return GetTransform().ComputedRect(); }

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

float Graphic::CanvasPixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->PixelsPerUnit() : 1.0f;
}

const UIMesh& Graphic::Mesh() {
  const Rect rect = GetRect();
  const float ppu = CanvasPixelsPerUnit();
  if (!verticesDirty_ && rect == builtRect_ && ppu == builtPixelsPerUnit_) return mesh_;
  // Cleared first: a rebuild that marks the graphic again (a modifier whose glyph request grew the
  // font atlas, so the quads just built point at moved glyphs) rebuilds it once more next time.
  verticesDirty_ = false;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  std::vector<MeshModifier*> modifiers;
  Owner().GetComponents(modifiers);
  for (MeshModifier* m : modifiers)
    if (m->Enabled()) m->ModifyMesh(mesh_);
  builtRect_ = rect;
  builtPixelsPerUnit_ = ppu;
  ++rebuilds_;
  return mesh_;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
  mesh.AddRect(GetRect(), Rect(0, 0, 1, 1), Color32::From(color_));
}

void MeshModifier::MarkGraphicDirty() {
  if (Graphic* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

}  // namespace engine
