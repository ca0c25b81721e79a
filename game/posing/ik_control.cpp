/*
 * Holds a limb's handle inside an XY ring around a pivot, off the ground and clear of other
 * people, and leaves the bending to the chain solver. Awake finds the solvers and the knob, which
 * Start then ties to other controls' knobs. Drag moves the handle; LateUpdate rests it on the
 * ground and then places the pole. The ground mask, ray and hit are shared between controls, so a
 * hit must be read before the next probe.
 */
#include "game/posing/ik_control.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"
#include "engine/physics/physics_system.h"
#include "game/posing/ik_handle_ui.h"
#include "game/posing/keep_out.h"

namespace game {

using engine::Vector3;

// [wake and start]

void IKControl::Awake() {
  if (root) {
    std::vector<IKControl*> found;
    Owner().GetComponentsInChildren(found);
    // Replaces whatever list the scene data gave.
    children.assign(found.begin(), found.end());
    engine::Log::Debug("root. children num : {}", children.size());
  }
  cachedTransform = &GetTransform();
  chainSolver = GetComponent<engine::ChainSolver>();
  lookSolver = GetComponent<engine::LookAtSolver>();
  if (engine::Transform* h = handle.Get()) handleUI = h->Owner().GetComponentInChildren<IKHandleUI>();
  if (center && groundMask == 0) {
    groundMask = engine::Layers::GetMask({"Ground"});
    groundRay = engine::Ray(Vector3::Zero(), Vector3::Down());
    groundHit = GroundHit{};
  }
}

void IKControl::Start() {
  if (IKHandleUI* ui = handleUI.Get()) ui->Bind(*this);
  UpdateChildren();
}

// Reads the handleUI of each child, which that child's own Awake fills, so it cannot run before
// those.
void IKControl::UpdateChildren() {
  IKHandleUI* ui = handleUI.Get();
  for (const engine::Ref<IKControl>& entry : children) {
    IKControl* child = entry.Get();
    if (!child || child == this) continue;
    IKHandleUI* follower = child->handleUI.Get();
    if (!ui || !follower) {
      engine::Log::Warn("IKControl '{}': child '{}' cannot follow: {} has no IKHandleUI on or below its handle", Name(),
                        child->Name(), ui ? "the child" : "this control");
      continue;
    }
    ui->AddFollower(*follower);
  }
  for (const engine::Ref<IKControl>& entry : fixLookIkControlList) {
    IKControl* ikControl = entry.Get();
    if (!ikControl) continue;
    if (!ui) {
      engine::Log::Warn("IKControl '{}': fix-look entry '{}' needs this control's IKHandleUI to listen to", Name(),
                        ikControl->Name());
      // The missing knob is this control's own, so the remaining entries would fail alike; one
      // warning is enough.
      break;
    }
    ui->onDragBegin.AddListener(*ikControl, [ikControl] {
      if (engine::LookAtSolver* look = ikControl->lookSolver.Get()) look->TurnOff();
    });
    ui->onDragEnd.AddListener(*ikControl, [ikControl] {
      engine::LookAtSolver* look = ikControl->lookSolver.Get();
      if (!look) return;
      look->TurnOn();
      engine::Transform* lookTarget = look->Target();
      engine::Transform* point = ikControl->GetHandlePoint();
      // The limb may have moved while its look-at was off, so the target is brought to the handle
      // point.
      if (lookTarget && point) lookTarget->SetPosition(point->Position());
    });
  }
}

// [queries]

engine::Transform* IKControl::PoleTransform() const {
  const engine::ChainSolver* solver = chainSolver.Get();
  return solver ? solver->PoleTransform() : nullptr;
}

engine::Transform* IKControl::GetHandlePoint() const {
  if (engine::Transform* p = handlePoint.Get()) return p;
  return &GetTransform();
}

// [drag step]

void IKControl::Drag(Vector3& target, Vector3& dragOffset) {
  engine::Transform* h = handle.Get();
  if (!h) {
    engine::Log::Warn("IKControl '{}': Drag without a handle to move (set handle in the stage data)", Name());
    return;
  }
  target.z = h->Position().z;
  if (const engine::Transform* c = center.Get()) pivot = c->Position() + centerOffset;

  const Vector3 planar{target.x - pivot.x, target.y - pivot.y, 0.0f};
  const float len = planar.Magnitude();
  // A target on the pivot has no direction; zero avoids the division. Otherwise, with the pivot at
  // (0, 0), maxLength 0.5 and a target at (3, 4), len is 5, dir is (0.6, 0.8) and the target
  // becomes (0.3, 0.4).
  const Vector3 dir = len < 0.00001f ? Vector3::Zero() : planar / len;
  if (len > maxLength) {
    target.x = pivot.x + dir.x * maxLength;
    target.y = pivot.y + dir.y * maxLength;
  }
  if (len < minLength) {
    target.x = pivot.x + dir.x * minLength;
    target.y = pivot.y + dir.y * minLength;
  }
  if (dragOffset.SqrMagnitude() >= 1e-10f && ProbeGround(target)) {
    const Vector3 lifted = groundHit->point + Vector3{0.0f, kGroundLift, 0.0f};
    // Must come before target is overwritten. Over flat ground at height 0, a target at 0.05 is
    // lifted to 0.15 and the offset grows by 0.1.
    dragOffset += lifted - target;
    target = lifted;
  }
  // Out of other people as the picture shows them; the grab offset stays, so the limb comes back
  // under the finger as soon as the finger leaves them.
  target = KeptOut(target);
  h->SetPosition(target);
}

Vector3 IKControl::KeptOut(Vector3 target) const {
  const engine::Runtime* runtime = Owner().Space().Owner();
  if (keepOutClearance <= 0.0f || !runtime) return target;
  // A handle pushed out of reach would leave the limb short of it, on the line through the person.
  LimbReach reach;
  // Worked out afresh because the pivot field is refreshed only in Drag.
  if (const engine::Transform* c = center.Get()) reach = {c->Position() + centerOffset, maxLength};
  return KeepOut::PushOut(*runtime, target, keepOutClearance, reach);
}

// [after every frame]

void IKControl::LateUpdate() {
  if (!handle) return;
  SnapHandleToGround();
  // Comes after the snap, whose re-solve can move this control, and the pole is measured from this
  // control's position.
  if (PoleTransform()) UpdatePole();
}

void IKControl::SnapHandleToGround() {
  engine::Transform* h = handle.Get();
  if (!h || !ProbeGround(h->Position())) return;
  h->SetPosition(groundHit->point + Vector3{0.0f, kGroundLift, 0.0f});
  if (IKHandleUI* ui = handleUI.Get()) ui->SnapToHandle();
  if (engine::ChainSolver* solver = chainSolver.Get()) solver->Solve();
}

void IKControl::UpdatePole() {
  engine::Transform* pole = PoleTransform();
  const engine::Transform* c = center.Get();
  if (!pole) return;
  if (!c) {
    if (!warnedPole_)
      engine::Log::Warn(
          "IKControl '{}': its chain solver has a pole but the control has no center, so the pole stays put", Name());
    warnedPole_ = true;
    return;
  }
  const Vector3 centerPosition = c->Position();
  centerToSelf = GetTransform().Position() - centerPosition;
  boneAngle = std::atan2(centerToSelf.y, centerToSelf.x) * 57.29578f;
  poleRotation = engine::Quaternion::AngleAxis(boneAngle + AdditionalPoleAngle, Vector3::Forward());
  const float e = poleRotation.EulerAngles().z;
  // The length includes depth while the angle is XY only: an offset of (3, 0, 4) with the default
  // 90 degrees puts the pole at about (0, 5, 0) from the center.
  const float reach = centerToSelf.Magnitude();
  poleOffset = {std::cos(e * 0.017453292f) * reach, std::sin(e * 0.017453292f) * reach, 0.0f};
  pole->SetPosition(centerPosition + poleOffset);
}

// [ground probe]

bool IKControl::ProbeGround(Vector3 position) const {
  // Cleared before the early returns, so a miss cannot leave another control's hit behind.
  groundHit = GroundHit{};
  engine::PhysicsSystem* physics = GetSystem<engine::PhysicsSystem>();
  // Until a control with a center has set the mask, the probe finds nothing.
  if (groundMask == 0 || !physics) return false;
  // Starting above the point also finds ground the handle has sunk into. The sphere's underside
  // ends 1.0 - 1.1 - 0.05 = -0.15 from the point, which matches kGroundLift: a handle at rest is
  // at the very limit of the probe, and a higher one is not pulled down.
  groundRay->origin = position + Vector3{0.0f, kProbeRise, 0.0f};
  const auto hit = physics->Queries().SphereCast(groundRay->origin, kProbeRadius, groundRay->direction, kProbeLength,
                                                 groundMask, engine::QueryTriggers::Ignore);
  if (!hit) return false;
  groundHit = {.found = true, .point = hit->point, .normal = hit->normal, .distance = hit->distance};
  return true;
}

}  // namespace game
