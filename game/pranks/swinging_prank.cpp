#include "game/pranks/swinging_prank.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/pranks/detail/limb_motion.h"

namespace game {

engine::Transform* SwingingPrank::Limb(const std::vector<engine::Ref<engine::Transform>>& list, int index,
                                       const char* field) const {
  engine::Transform* t = index >= 0 && index < static_cast<int>(list.size()) ? list[size_t(index)].Get() : nullptr;
  if (!t) engine::Log::Warn("prank on '{}' has no {}[{}]: set it in the scene data", Name(), field, index);
  return t;
}

void SwingingPrank::PushLimbs(bool fromCentres) {
  for (int i = 0; i < 2; ++i) {
    engine::Transform* target = Limb(bodyTarget, i, "bodyTarget");
    engine::Transform* origin = fromCentres ? Limb(cetnerTransform, i, "cetnerTransform") : RootM.Get();
    if (!fromCentres && !origin) engine::Log::Warn("prank on '{}' has no RootM to push the limbs from", Name());
    if (target && origin) target->SetPosition(detail::PushedAway(target->Position(), origin->Position()));
  }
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
      co_return;
    }
    if (step == 0) before = detail::SwingAngle(root->Position(), target->Position());
    target->RotateAround(centre->Position(), {0.0f, 0.0f, 1.0f}, speed);
    CopyLocalPoseToGravity();
    const float angle = detail::SwingAngle(root->Position(), target->Position());
    if (logAngle) engine::Log::Debug("prank '{}': limb {} at {} degrees", Name(), index, angle);
    // A step wider than the window can jump over the wanted angle: going across it ends the swing too.
    if (detail::SwingReached(angle, targetAngle, speed) || detail::SwingPassed(before, angle, targetAngle)) co_return;
    if (step + 1 >= limit) {
      engine::Log::Warn("prank on '{}': limb {} turned a full circle about its centre without pointing at {} degrees "
                        "from RootM; place cetnerTransform[{}] so that the swing sweeps through that angle",
                        Name(), index, targetAngle, index);
      co_return;
    }
    before = angle;
    co_await engine::NextFixedStep{};
  }
}

}  // namespace game
