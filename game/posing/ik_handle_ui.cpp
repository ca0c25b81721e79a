/*
 * Keeps a draggable knob on its limb's handle point and turns pointer presses into handle
 * positions. Bind ties the knob to one control; while that control has a handle point, LateUpdate
 * places the knob there again. A press starts a routine that calls Drag once per frame until a
 * release or a disable stops it. Drag passes the wanted position to the control first and raises
 * its events afterwards. Knobs joined through AddFollower answer those events by moving their own
 * parent object.
 */
#include "game/posing/ik_handle_ui.h"

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "framework/core/component_extensions.h"
#include "game/posing/ik_control.h"

namespace game {

using engine::Vector3;

void IKHandleUI::Awake() {
  cachedTransform = &GetTransform();
  parentTransform = GetTransform().Parent();
}

void IKHandleUI::Start() { mainCamera = engine::Camera::Main(); }

void IKHandleUI::LateUpdate() {
  const IKControl* c = control.Get();
  if (c && c->GetHandlePoint()) FollowHandlePoint();
}

// [placement]

void IKHandleUI::Bind(IKControl& owner) {
  control = &owner;
  SnapToHandle();
  // The ring fields are filled after the snap above, so on a first Bind the knob lands on the
  // handle itself and the ring takes effect from the next SetPosition. With a ratio of 1,
  // ringCenter is left alone and no ring is set up.
  if (owner.uiPosRatio != 1.0f && owner.center) {
    ringCenter = owner.center;
    ringRatio = owner.uiPosRatio;
    ringLength = owner.maxLength;
  }
}

void IKHandleUI::SnapToHandle() {
  const IKControl* c = control.Get();
  if (const engine::Transform* h = c ? c->handle.Get() : nullptr) SetPosition(h->Position());
}

void IKHandleUI::FollowHandlePoint() {
  const IKControl* c = control.Get();
  if (const engine::Transform* point = c ? c->GetHandlePoint() : nullptr) SetPosition(point->Position());
}

void IKHandleUI::SetPosition(Vector3 p) {
  GetTransform().SetPosition(p);
  if (ringCenter) ProjectOnRing(p);
}

void IKHandleUI::ProjectOnRing(Vector3 p) {
  const engine::Transform* ring = ringCenter.Get();
  if (!ring) return;
  const Vector3 c = ring->Position();
  // Only the direction from the centre to p counts, not the distance: centre (0, 0, 0), p (3, 4,
  // 0), length 2 and ratio 0.5 give (0.6, 0.8). The direction is taken in 3D, so a depth
  // difference between p and the centre shortens the XY part.
  const Vector3 q = c + (p - c).Normalized() * (ringLength * ringRatio);
  GetTransform().SetPosition({q.x, q.y, p.z});
}

// [followers]

void IKHandleUI::AddFollower(IKHandleUI& other) {
  IKHandleUI* o = &other;
  onDragBegin.AddListener(other, [o] { o->CaptureParentPosition(); });
  onDragMove.AddListener(other, [o](Vector3 delta) { o->FollowDelta(delta); });
  onDragEnd.AddListener(other, [o] { o->CaptureParentPosition(); });
}

void IKHandleUI::CaptureParentPosition() {
  if (const engine::Transform* parent = parentTransform.Get()) parentStartPosition = parent->Position();
}

void IKHandleUI::FollowDelta(Vector3 delta) {
  engine::Transform* parent = parentTransform.Get();
  if (!parent) return;
  // A carried hand stays out of other people as a dragged one does; it comes back along the
  // leader's move once the leader takes it clear again.
  const IKControl* c = control.Get();
  // delta is the whole move since the press, so it is added to the captured start and not to the
  // current position: from x = 1, deltas of 0.2 and then 0.5 ask for 1.2 and then 1.5.
  parent->SetPosition(c ? c->KeptOut(parentStartPosition + delta) : parentStartPosition + delta);
}

// [pointer and drag]

Vector3 IKHandleUI::GetPointerScreenPoint() const {
  const engine::UISystem* ui = GetSystem<engine::UISystem>();
  const engine::Vector2 pointer = ui ? ui->Events().Pointer().position : engine::Vector2{};
  const engine::Camera* camera = mainCamera->Get() ? mainCamera->Get() : engine::Camera::Main();
  const float depth = camera ? -camera->GetTransform().Position().z : 0.0f;
  return {pointer.x, pointer.y, depth};
}

Vector3 IKHandleUI::PointerWorldPoint() const {
  const engine::Camera* camera = mainCamera->Get() ? mainCamera->Get() : engine::Camera::Main();
  // Without a camera the last stored point is returned, so the pointer counts as not having moved.
  if (!camera) return pointerWorld;
  return camera->ScreenToWorldPoint(GetPointerScreenPoint());
}

void IKHandleUI::OnPointerDown(engine::PointerEventData&) {
  engine::Log::Debug("OnPointerDown");
  IKControl* c = control.Get();
  if (!c) {
    engine::Log::Warn("IKHandleUI '{}' pressed before any IKControl bound it (is it under a control's handle?)",
                      Name());
    return;
  }
  if (!c->use) return;
  if (!mainCamera && !engine::Camera::Main())
    engine::Log::Warn("IKHandleUI '{}' pressed with no main camera: the knob cannot follow the pointer", Name());
  pressPosition = GetTransform().Position();
  onDragBegin.Invoke();
  pointerWorld = PointerWorldPoint();
  const engine::Transform* h = c->handle.Get();
  // Drag adds this offset back, so the handle does not jump to the pointer: a handle at x = 2.0
  // pressed at 2.3 stores -0.3. It is measured after onDragBegin, so a listener that moves the
  // handle is taken into account.
  dragOffset = (h ? h->Position() : pointerWorld) - pointerWorld;
  framework::ComponentExtensions::RestartRoutine(*this, dragRoutine, DragRoutine());
}

void IKHandleUI::OnPointerUp(engine::PointerEventData&) {
  framework::ComponentExtensions::SafeStopRoutine(*this, dragRoutine);
  onDragEnd.Invoke();
}

void IKHandleUI::OnDisable() {
  if (!dragRoutine) return;
  framework::ComponentExtensions::SafeStopRoutine(*this, dragRoutine);
  onDragEnd.Invoke();
}

engine::Sequence IKHandleUI::DragRoutine() {
  while (true) {
    Drag();
    co_await engine::NextFrame{};
  }
}

void IKHandleUI::Drag() {
  IKControl* c = control.Get();
  if (!c) return;
  pointerWorld = PointerWorldPoint();
  Vector3 target = pointerWorld + dragOffset;
  c->Drag(target, dragOffset);
  onDrag.Invoke();
  onDragMove.Invoke(target - pressPosition);
}

}  // namespace game
