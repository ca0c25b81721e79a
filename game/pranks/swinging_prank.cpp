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
  for (;;) {
    engine::Transform* target = Limb(bodyTarget, index, "bodyTarget");
    engine::Transform* centre = Limb(cetnerTransform, index, "cetnerTransform");
    engine::Transform* root = RootM.Get();
    if (!target || !centre || !root) {
      if (!root) engine::Log::Warn("prank on '{}' has no RootM to measure limb {}'s swing from", Name(), index);
      co_return;
    }
    target->RotateAround(centre->Position(), {0.0f, 0.0f, 1.0f}, speed);
    CopyLocalPoseToGravity();
    const float angle = detail::SwingAngle(root->Position(), target->Position());
    if (logAngle) engine::Log::Debug("prank '{}': limb {} at {} degrees", Name(), index, angle);
    if (detail::SwingReached(angle, targetAngle, speed)) co_return;
    co_await engine::NextFixedStep{};
  }
}

}  // namespace game
