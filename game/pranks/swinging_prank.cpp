#include "game/pranks/swinging_prank.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/pranks/detail/limb_motion.h"
#include "game/pranks/detail/rig_bodies.h"

namespace game {

engine::Transform* SwingingPrank::Limb(const std::vector<engine::Ref<engine::Transform>>& list, int index,
                                       const char* field) const {
  engine::Transform* t = index >= 0 && index < static_cast<int>(list.size()) ? list[size_t(index)].Get() : nullptr;
  if (!t) engine::Log::Warn("prank on '{}' has no {}[{}]: set it in the scene data", Name(), field, index);
  return t;
}

bool SwingingPrank::CanEnd(const Swing& s) const {
  const engine::Transform* target = Limb(bodyTarget, s.index, "bodyTarget");
  const engine::Transform* centre = Limb(cetnerTransform, s.index, "cetnerTransform");
  const engine::Transform* root = RootM.Get();
  if (!target || !centre || !root) return true;  // already warned about what is missing
  const engine::Vector3 pivot = centre->Position();
  engine::Vector3 at = target->Position();
  float before = detail::SwingAngle(root->Position(), at);
  const engine::Quaternion step = engine::Quaternion::AngleAxis(s.speed, {0.0f, 0.0f, 1.0f});
  for (int i = 0; i < detail::SwingStepLimit(s.speed); ++i) {
    at = pivot + step * (at - pivot);
    const float angle = detail::SwingAngle(root->Position(), at);
    if (detail::SwingReached(angle, s.targetAngle, s.speed) || detail::SwingPassed(before, angle, s.targetAngle))
      return true;
    before = angle;
  }
  return false;
}

void SwingingPrank::Start() {
  for (const Swing& s : Swings())
    if (!CanEnd(s))
      engine::Log::Warn("prank on '{}': limb {} turning about its centre never points at {} degrees from RootM, so its "
                        "swing can only stop at its step limit; place cetnerTransform[{}] so that the swing sweeps "
                        "through that angle",
                        Name(), s.index, s.targetAngle, s.index);
}

void SwingingPrank::PushLimbs(bool fromCentres) {
  for (int i = 0; i < 2; ++i) {
    engine::Transform* target = Limb(bodyTarget, i, "bodyTarget");
    engine::Transform* origin = fromCentres ? Limb(cetnerTransform, i, "cetnerTransform") : RootM.Get();
    if (!fromCentres && !origin) engine::Log::Warn("prank on '{}' has no RootM to push the limbs from", Name());
    if (target && origin) target->SetPosition(detail::PushedAway(target->Position(), origin->Position()));
  }
}

void SwingingPrank::StartSwings() {
  if (engine::Transform* gravity = gravityRoot.Get()) detail::HoldBodies(*gravity);
  for (const Swing& s : Swings()) {
    ++swinging_;
    StartSequence(SwingLimb(s.index, s.targetAngle, s.speed, s.logAngle));
  }
}

void SwingingPrank::SwingEnded() {
  if (swinging_ <= 0) return;
  if (--swinging_ == 0)
    if (engine::Transform* gravity = gravityRoot.Get()) detail::FreeBodies(*gravity);
}

engine::Sequence SwingingPrank::SwingLimb(int index, float targetAngle, float speed, bool logAngle) {
  co_await engine::NextFixedStep{};
  const int limit = detail::SwingStepLimit(speed);
  float before = 0.0f;
  for (int step = 0;; ++step) {
    engine::Transform* target = Limb(bodyTarget, index, "bodyTarget");
    engine::Transform* centre = Limb(cetnerTransform, index, "cetnerTransform");
    engine::Transform* root = RootM.Get();
    if (!target || !centre || !root) {
      if (!root) engine::Log::Warn("prank on '{}' has no RootM to measure limb {}'s swing from", Name(), index);
      break;
    }
    if (step == 0) before = detail::SwingAngle(root->Position(), target->Position());
    target->RotateAround(centre->Position(), {0.0f, 0.0f, 1.0f}, speed);
    CopyLocalPoseToGravity();
    const float angle = detail::SwingAngle(root->Position(), target->Position());
    if (logAngle) engine::Log::Debug("prank '{}': limb {} at {} degrees", Name(), index, angle);
    // A step wider than the window can jump over the wanted angle: going across it ends the swing too.
    if (detail::SwingReached(angle, targetAngle, speed) || detail::SwingPassed(before, angle, targetAngle)) break;
    // Where the fall has left the limbs decides the geometry, so a swing may miss its angle even
    // in a stage that Start found sound; it stops after a full turn.
    if (step + 1 >= limit) {
      engine::Log::Debug("prank '{}': limb {} stops at its step limit", Name(), index);
      break;
    }
    before = angle;
    co_await engine::NextFixedStep{};
  }
  SwingEnded();
}

}  // namespace game
