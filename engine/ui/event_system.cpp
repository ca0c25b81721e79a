/*
 * Turns one pointer's per-frame state into enter, exit, down, up, click, drag and drop calls on UI
 * objects. Process raycasts all canvases, takes the topmost hit as the current object and passes
 * it to the press, release, hover and drag steps. These steps share pointer_, which remembers
 * between frames what was entered, pressed and dragged. Most events go to the nearest handler at
 * or above the hit object, while enter and exit run along the whole ancestor chain.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Handlers of type H on `object` that may receive events: active, enabled, not destroyed.
template <typename H>
void HandlersOn(GameObject& object, std::vector<H*>& out) {
  out.clear();
  if (object.IsDestroyed()) return;
  for (const auto& c : object.Components())
    if (c->IsActiveAndEnabled())
      if (H* h = dynamic_cast<H*>(c.get())) out.push_back(h);
}

template <typename H, typename Fn>
bool Execute(GameObject* object, Fn&& fn) {
  if (!object) return false;
  std::vector<H*> handlers;
  HandlersOn(*object, handlers);
  // An earlier handler may have switched off or destroyed a later one.
  for (H* h : handlers)
    if (dynamic_cast<Component*>(h)->IsActiveAndEnabled()) fn(*h);
  // True when handlers were found, even if an earlier one switched off the rest before their turn.
  return !handlers.empty();
}

// The nearest object, starting with `object` itself, that has a usable H; null when none has.
template <typename H>
GameObject* HandlerAtOrAbove(GameObject* object) {
  std::vector<H*> handlers;
  for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
    HandlersOn(t->Owner(), handlers);
    if (!handlers.empty()) return &t->Owner();
  }
  return nullptr;
}

// Sends to the first object at or above `object` that handles H; returns that object.
template <typename H, typename Fn>
GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
  GameObject* target = HandlerAtOrAbove<H>(object);
  Execute<H>(target, fn);
  return target;
}

// One canvas's hits are kept together, so sorting moves whole canvases and never interleaves their
// graphics.
struct CanvasHits {
  std::vector<RaycastResult> hits;  // topmost first
  int sortingOrder = 0;
  bool world = false;
  float nearest = 0.0f;
};

}  // namespace

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const {
  out.clear();
  std::vector<CanvasHits> perCanvas;
  std::vector<detail::CanvasItem> items;
  // Latest-enabled first, so that among canvases of equal order the one drawn on top is hit first.
  const std::vector<Canvas*> canvases = ui_.Canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    const bool world = canvas->renderMode == RenderMode::WorldSpace;
    Vector3 origin, direction;
    // Without a camera ray no point on a world canvas can be found, so it takes no hits.
    if (world && !UISystem::CameraRay(screen, origin, direction)) continue;
    detail::WalkCanvas(*canvas, items, nullptr);
    CanvasHits ch{{}, canvas->sortingOrder, world, 0.0f};
    // Items come in draw order, so walking backwards yields the topmost graphic first.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
      const detail::CanvasItem& item = items[i];
      Graphic& g = *item.graphic;
      if (!item.blocksRaycasts || !g.RaycastTarget()) continue;
      const Transform& t = g.GetTransform();
      Vector3 hit{screen.x, screen.y, 0.0f};
      float distance = 0.0f;
      if (world) {
        const Vector3 normal = t.TransformDirection(Vector3::Forward());
        const float denom = Vector3::Dot(direction, normal);
        // The ray runs parallel to the graphic's plane, and the division below would blow up.
        if (std::fabs(denom) < 1e-6f) continue;
        // Ray against plane: a plane 10 units off along its normal, met with denom 0.5, is 20
        // along the ray. A negative result lies behind the origin.
        distance = Vector3::Dot(t.Position() - origin, normal) / denom;
        if (distance < 0.0f) continue;
        hit = origin + direction * distance;
      }
      // An element scaled to nothing in x or y covers no point; the inverse transform would put
      // every point at its pivot, and it would take presses anywhere on the screen.
      const Vector3 scale = t.LossyScale();
      if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) continue;
      const Vector3 local = t.InverseTransformPoint(hit);
      if (!g.HitTest({local.x, local.y})) continue;
      // The topmost hit's distance stands for the canvas, even when a graphic drawn below it is
      // nearer.
      if (ch.hits.empty()) ch.nearest = distance;
      ch.hits.push_back({&g.Owner(), &g, canvas->sortingOrder, i, distance, screen, hit});
    }
    if (!ch.hits.empty()) perCanvas.push_back(std::move(ch));
  }
  std::stable_sort(perCanvas.begin(), perCanvas.end(), [](const CanvasHits& a, const CanvasHits& b) {
    if (a.world != b.world) return !a.world;  // overlays lie over the world
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Equal overlays compare as ties, and the stable sort then keeps the latest-enabled first.
    return a.world && a.nearest < b.nearest;
  });
  for (CanvasHits& ch : perCanvas) out.insert(out.end(), ch.hits.begin(), ch.hits.end());
}

void EventSystem::Process(const PointerFrame& frame) {
  PointerEventData& p = pointer_;
  // Must come before the position is overwritten, as the delta is measured from the last frame.
  p.delta = frame.position - p.position;
  p.position = frame.position;
  std::vector<RaycastResult> hits;
  RaycastAll(frame.position, hits);
  p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* current = p.pointerCurrentRaycast.gameObject.Get();
  over_ = current != nullptr;

  // Down is handled before up, so a tap that starts and ends within one frame still gives a full
  // press and release.
  if (frame.down) Press(current);
  if (frame.up) {
    if (p.pressed) Release(current, frame.hovering);
    // Release has already updated hover, and the drag it ended must not continue below.
    return;
  }
  if (frame.held || frame.hovering) EnterExit(current);
  else EnterExit(nullptr);
  if (p.pressed) Drag();
}

void EventSystem::Press(GameObject* current) {
  PointerEventData& p = pointer_;
  p.pressed = true;
  p.eligibleForClick = true;
  p.dragging = false;
  // The pointer may have jumped here from its last place, and that jump is not a drag movement.
  p.delta = {};
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  EnterExit(current);
  // A press elsewhere than on the selection (or its children) clears it.
  GameObject* selected = selected_.Get();
  if (selected && !(current && current->GetTransform().IsChildOf(selected->GetTransform()))) selected_.Reset();
  GameObject* pressed = ExecuteHierarchy<PointerDownHandler>(current, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
  // An element that handles only clicks still has to be remembered as pressed, or Release could
  // not match it.
  if (!pressed) pressed = HandlerAtOrAbove<PointerClickHandler>(current);
  p.pointerPress = pressed;
  p.rawPointerPress = current;
  // Found separately from the press, so a button inside a scrolling area can be pressed while the
  // area takes the drag.
  p.pointerDrag = HandlerAtOrAbove<DragHandler>(current);
}

void EventSystem::Release(GameObject* current, bool hovering) {
  PointerEventData& p = pointer_;
  GameObject* press = p.pointerPress.Get();
  Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
  GameObject* clickHandler = HandlerAtOrAbove<PointerClickHandler>(current);
  // A click needs the release to find the same handler that was pressed; sliding off and letting
  // go elsewhere gives only the up event.
  if (press && press == clickHandler && p.eligibleForClick)
    Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(p); });
  GameObject* drag = p.pointerDrag.Get();
  if (drag && p.dragging) {
    // The drop target hears first, while pointerDrag still names the dragged object.
    ExecuteHierarchy<DropHandler>(current, [&](DropHandler& h) { h.OnDrop(p); });
    Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(p); });
  }
  // Cleared only after the calls above, whose handlers read this state through p.
  p.pressed = false;
  p.eligibleForClick = false;
  p.dragging = false;
  p.pointerPress.Reset();
  p.rawPointerPress.Reset();
  p.pointerDrag.Reset();
  EnterExit(hovering ? current : nullptr);
}

void EventSystem::Drag() {
  PointerEventData& p = pointer_;
  GameObject* drag = p.pointerDrag.Get();
  if (!drag) return;
  // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and
  // starts the drag.
  if (!p.dragging && (p.position - p.pressPosition).SqrMagnitude() >= pixelDragThreshold * pixelDragThreshold) {
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
    // A drag taken by another element than the pressed one ends the press without a click.
    if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
      Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
      p.eligibleForClick = false;
      p.pointerPress.Reset();
      p.rawPointerPress.Reset();
    }
  }
  // Runs in the frame the drag begins too, so OnDrag can directly follow OnBeginDrag; a resting
  // pointer sends nothing.
  if (p.dragging && p.delta.SqrMagnitude() > 0.0f)
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(p); });
}

void EventSystem::EnterExit(GameObject* target) {
  PointerEventData& p = pointer_;
  GameObject* old = p.pointerEnter.Get();
  if (old == target) return;
  // The closest shared ancestor stays entered throughout, so it and everything above it get
  // neither event. Moving between two children of a panel leaves the panel alone.
  const Transform* common = nullptr;
  if (old && target)
    for (const Transform* t = &old->GetTransform(); t && !common; t = t->Parent())
      if (target->GetTransform().IsChildOf(*t)) common = t;
  for (Transform* t = old ? &old->GetTransform() : nullptr; t && t != common; t = t->Parent())
    Execute<PointerExitHandler>(&t->Owner(), [&](PointerExitHandler& h) { h.OnPointerExit(p); });
  // Set between the two loops: exit handlers still see the old object, enter handlers the new one.
  p.pointerEnter = target;
  for (Transform* t = target ? &target->GetTransform() : nullptr; t && t != common; t = t->Parent())
    Execute<PointerEnterHandler>(&t->Owner(), [&](PointerEnterHandler& h) { h.OnPointerEnter(p); });
}

}  // namespace engine
