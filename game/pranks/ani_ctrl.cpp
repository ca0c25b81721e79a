#include "game/pranks/ani_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/pranks/chair.h"
#include "game/pranks/other.h"

namespace game {

namespace {
// Limb 2's swing writes its angle to the debug log each step.
constexpr SwingingPrank::Swing kChairSwings[] = {
    {0, -80.0f, 25.0f, false}, {1, -80.0f, 25.0f, false}, {2, -60.0f, 12.0f, true}, {3, -80.0f, 15.0f, false}};
}  // namespace

std::span<const SwingingPrank::Swing> AniCtrl::Swings() const { return kChairSwings; }

void AniCtrl::PlayWin() {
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
  if (engine::Transform* book = lagDollBook.Get(); book && prop) book->SetParent(&prop->GetTransform(), true);
}

}  // namespace game
