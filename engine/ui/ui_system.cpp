/*
 * Three frame hooks drive the UI. The input hook fits the root canvases to the screen and then
 * feeds the pointer to the event system, the animation hook applies grid layouts, and the render
 * hook lays out once more and rebuilds the draw lists. Each pass asks Canvases() for a fresh,
 * filtered list, so a canvas destroyed or disabled since the last pass drops out.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/ui/detail/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"

namespace engine {

UISystem::UISystem(Runtime& runtime) : runtime_(runtime), events_(std::make_unique<EventSystem>(*this)) {
  hooks_.push_back(runtime_.AddHook(FramePhase::Input, [this] {
    for (Canvas* c : Canvases()) c->FitToScreen(ScreenSize(&runtime_));
    // Without a source the last position is sent again with all button flags false.
    events_->Process(pointerSource_ ? pointerSource_() : PointerFrame{events_->Pointer().position});
  }));
  hooks_.push_back(runtime_.AddHook(FramePhase::Animation, [this] { RunLayout(); }));
  hooks_.push_back(runtime_.AddHook(FramePhase::Render, [this] { Rebuild(); }));
}

UISystem::~UISystem() {
  // The hooks capture `this`, so none may outlive the system.
  for (Runtime::HookId id : hooks_) runtime_.RemoveHook(id);
}

Vector2 UISystem::ScreenSize(const Runtime* runtime) {
  if (!runtime) return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  return {static_cast<float>(runtime->Screen().width), static_cast<float>(runtime->Screen().height)};
}

bool UISystem::CameraRay(Vector2 screen, Vector3& origin, Vector3& direction) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(screen);
  origin = ray.origin;
  direction = ray.direction;
  return true;
}

void UISystem::RegisterCanvas(Canvas& canvas) { canvases_.Join(canvas); }

void UISystem::UnregisterCanvas(Canvas& canvas) { canvases_.Leave(canvas); }

std::vector<Canvas*> UISystem::Canvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.Get();
    if (c && !c->IsDestroyed() && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
  }
  return out;
}

void UISystem::RunLayout() {
  std::vector<detail::CanvasItem> items;
  std::vector<GridLayoutGroup*> grids;
  for (Canvas* c : Canvases()) {
    detail::WalkCanvas(*c, items, &grids);
    for (GridLayoutGroup* g : grids) g->ApplyIfChanged();
  }
}

UIRebuildStats UISystem::Rebuild() {
  UIRebuildStats stats;
  // Repeated here so that grid changes made after the animation hook still reach this frame's draw
  // lists.
  RunLayout();
  for (Canvas* c : Canvases()) {
    c->FitToScreen(ScreenSize(&runtime_));
    c->Rebuild(stats);
  }
  last_ = stats;
  return stats;
}

std::vector<const UIDrawList*> UISystem::DrawLists() const {
  std::vector<Canvas*> canvases = Canvases();
  // World canvases compare as equal, and the stable sort keeps them in Canvases() order. Overlays
  // with orders 5 and -1 come out as -1, 5, behind them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool aw = a->renderMode == RenderMode::WorldSpace, bw = b->renderMode == RenderMode::WorldSpace;
    if (aw != bw) return aw;
    return !aw && a->sortingOrder < b->sortingOrder;
  });
  std::vector<const UIDrawList*> out;
  // These pointers lead into the canvases and are good only as long as those live.
  for (const Canvas* c : canvases) out.push_back(&c->DrawList());
  return out;
}

}  // namespace engine
