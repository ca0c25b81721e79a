#include "game/pranks/ani_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/pranks/chair.h"
#include "game/pranks/other.h"

namespace game {

namespace {
constexpr SwingingPrank::Swing kChairSwings[] = {
    {0, -80.0f, 25.0f, false}, {1, -80.0f, 25.0f, false}, {2, -60.0f, 12.0f, true}, {3, -80.0f, 15.0f, false}};
}  // namespace

std::span<const SwingingPrank::Swing> AniCtrl::Swings() const { return kChairSwings; }

void AniCtrl::StartAni() {
  if (started) return;
  StartSequence(Play());
}

engine::Sequence AniCtrl::RotateLimbRoutine(int index, float targetAngle, float speed) {
  return SwingLimb(index, targetAngle, speed, index == 2);
}

engine::Sequence AniCtrl::Play() {
  HandOverToGravityRig();
  PushLimbs(false);
  started = true;
  co_await engine::WaitSeconds{kDecisionDelay};

  ReadBackGravityPose();
  StartSwings();
  if (!Decide()) {
    StartSequence(EndPrankRoutine(false));
    co_return;
  }
  if (Other* person = other.Get())
    person->ChangeRagDoll();
  else
    engine::Log::Warn("chair prank on '{}' has no other: nobody falls", Name());
  Chair* prop = chair.Get();
  if (prop)
    prop->AddForce();
  else
    engine::Log::Warn("chair prank on '{}' has no chair to blast away", Name());
  PlaySound(blastSound);
  StartSequence(EndPrankRoutine(true));
  if (engine::Transform* book = lagDollBook.Get(); book && prop) book->SetParent(&prop->GetTransform(), true);
}

}  // namespace game
