#include "game/pranks/ani_ctrl2.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

namespace {
// The swings turn the targets clockwise (+x towards -y).
constexpr SwingingPrank::Swing kTrousersSwings[] = {{0, 80.0f, -25.0f, false}, {1, 80.0f, -25.0f, false}};
}  // namespace

std::span<const SwingingPrank::Swing> AniCtrl2::Swings() const { return kTrousersSwings; }

void AniCtrl2::Awake() {
  if (engine::GameObject* s = sprite.Get()) s->SetActive(false);
}

void AniCtrl2::StartAni() {
  if (started) return;
  StartSequence(Play());
}

engine::Sequence AniCtrl2::RotateLimbRoutine(int index, float targetAngle, float speed) {
  return SwingLimb(index, targetAngle, speed, false);
}

engine::Sequence AniCtrl2::PantsDownRoutine() {
  co_await engine::NextFixedStep{};
  for (;;) {
    engine::Transform* p = pants.Get();
    if (!p) {
      engine::Log::Warn("trousers prank on '{}' has no pants to slide down", Name());
      co_return;
    }
    p->SetLocalPosition(p->LocalPosition() - engine::Vector3::Up() * (kPantsDownSpeed * engine::Time::FixedDeltaTime()));
    if (p->LocalPosition().y <= kPantsDownHeight) co_return;
    co_await engine::NextFixedStep{};
  }
}

engine::Sequence AniCtrl2::Play() {
  HandOverToGravityRig();
  PushLimbs(true);
  started = true;
  co_await engine::WaitSeconds{kDecisionDelay};

  // The swings hand the posed rig's pose to the gravity rig: taken from the gravity rig first,
  // so the fallen prankster is not stood up again.
  ReadBackGravityPose();
  StartSwings();
  if (!Decide()) {
    StartSequence(EndPrankRoutine(false));
    co_return;
  }
  StartSequence(PantsDownRoutine());
  PlaySound(dropSound);
  StartSequence(EndPrankRoutine(true));
  if (engine::GameObject* s = sprite.Get()) s->SetActive(true);
  for (auto& audience : audianceAnimator)
    if (engine::Animator* a = audience.Get()) a->SetTrigger(kAudienceTrigger);
  PlaySound(laughSound);
}

}  // namespace game
