#include "game/pranks/swinging_prank.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/pranks/detail/bone_list.h"
#include "game/pranks/detail/limb_motion.h"
#include "game/pranks/detail/rig_bodies.h"

namespace game {

namespace {
// Degrees per second: how fast a swing's muscle turns a limb at most. Spun any faster, the
// limbs throw the whole body about and it rolls on past the 3 s it has to come to rest.
constexpr float kLimbTurnRate = 720.0f;
}  // namespace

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

void SwingingPrank::StartAni() {
  if (started) return;
  StartSequence(Play());
}

engine::Sequence SwingingPrank::Play() {
  HandOverToGravityRig();
  PushLimbs();
  started = true;
  co_await engine::WaitSeconds{kDecisionDelay};

  // The swings hand the posed rig's pose to the gravity rig: taken from the gravity rig first,
  // so the fallen prankster is not stood up again.
  ReadBackGravityPose();
  StartSwings();
  const bool clear = Decide();
  if (clear)
    PlayWin();
  else
    PlayLoss();
  ShowDecision(clear, Focus(), clear && Blasts());
  StartSequence(EndPrankRoutine(clear));
}

engine::Sequence SwingingPrank::RotateLimbRoutine(int index, float targetAngle, float speed) {
  const std::span<const Swing> swings = Swings();
  const bool logAngle =
      std::any_of(swings.begin(), swings.end(), [index](const Swing& s) { return s.index == index && s.logAngle; });
  return SwingLimb(index, targetAngle, speed, logAngle);
}

void SwingingPrank::PushLimbs() {
  const bool fromCentres = PushesFromCentres();
  for (int i = 0; i < 2; ++i) {
    engine::Transform* target = Limb(bodyTarget, i, "bodyTarget");
    engine::Transform* origin = fromCentres ? Limb(cetnerTransform, i, "cetnerTransform") : RootM.Get();
    if (!fromCentres && !origin) engine::Log::Warn("prank on '{}' has no RootM to push the limbs from", Name());
    if (target && origin) target->SetPosition(detail::PushedAway(target->Position(), origin->Position()));
  }
}

void SwingingPrank::StartSwings() {
  for (const Swing& s : Swings()) StartSequence(SwingLimb(s.index, s.targetAngle, s.speed, s.logAngle));
}

void SwingingPrank::SteerLimb(int index, bool stop) {
  engine::Transform* posed = originalRoot.Get();
  engine::Transform* gravity = gravityRoot.Get();
  if (!posed || !gravity || index < 0 || index >= static_cast<int>(cetnerTransform.size())) return;
  const engine::Transform* centre = cetnerTransform[size_t(index)].Get();
  std::vector<engine::Transform*> posedBones, gravityBones;
  for (int k = 0; k < kLimbGroups && k < posed->ChildCount() && k < gravity->ChildCount(); ++k) {
    detail::ActiveBones(*posed->Children()[size_t(k)], posedBones);
    detail::ActiveBones(*gravity->Children()[size_t(k)], gravityBones);
    for (size_t i = 0; i < std::min(posedBones.size(), gravityBones.size()); ++i) {
      const engine::Transform& from = *posedBones[i];
      engine::Transform& to = *gravityBones[i];
      engine::Rigidbody* body = to.Owner().GetComponent<engine::Rigidbody>();
      if (body && !body->IsKinematic()) {
        const bool swung = centre && (&from == centre || from.IsChildOf(*centre));
        if (!swung || !to.Parent()) continue;
        const engine::Quaternion wanted = to.Parent()->Rotation() * from.LocalRotation();
        const float step = engine::Time::FixedDeltaTime();
        body->SetAngularVelocity(stop ? engine::Vector3{}
                                      : detail::TurnRate(body->Rotation(), wanted, step, kLimbTurnRate));
      } else if (!stop && !detail::CarriesDynamicBody(to)) {
        // Moving this bone moves no body, so it follows the posed rig directly.
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
      }
    }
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
      break;
    }
    if (step == 0) before = detail::SwingAngle(root->Position(), target->Position());
    target->RotateAround(centre->Position(), {0.0f, 0.0f, 1.0f}, speed);
    SteerLimb(index, false);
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
  // The limb ends its last step and then keeps no spin of its own.
  co_await engine::NextFixedStep{};
  SteerLimb(index, true);
}

}  // namespace game
