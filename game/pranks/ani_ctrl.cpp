/*
 * Gives the shared swinging prank its chair-specific parts: the swing table, the win and loss
 * endings and the point of focus. Both endings tolerate unset scene references, so a missing
 * person or chair drops only the effects that need it.
 */
#include "game/pranks/ani_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/pranks/chair.h"
#include "game/pranks/other.h"
#include "game/pranks/person_reaction.h"

namespace game {

namespace {
// Limb 2's swing writes its angle to the debug log each step.
constexpr SwingingPrank::Swing kChairSwings[] = {
    {0, -80.0f, 25.0f, false}, {1, -80.0f, 25.0f, false}, {2, -60.0f, 12.0f, true}, {3, -80.0f, 15.0f, false}};
}  // namespace

std::span<const SwingingPrank::Swing> AniCtrl::Swings() const { return kChairSwings; }

void AniCtrl::PlayWin() {
  if (Other* person = other.Get()) {
    person->ChangeRagDoll();
    // Person minus prankster points away from the prankster: with the person at x = 2 and the
    // prankster at 0.5, the push is towards +1.5.
    person->Topple(person->GetTransform().Position() - PranksterAt());
    if (PersonReaction* reaction = ReactionOf(person)) reaction->React(Reaction::Tumble);
  } else {
    engine::Log::Warn("chair prank on '{}' has no other: nobody falls", Name());
  }
  Chair* prop = chair.Get();
  if (prop)
    prop->AddForce();
  else
    engine::Log::Warn("chair prank on '{}' has no chair to blast away", Name());
  PlaySound(blastSound);
  // The book needs both references; without a chair it stays under its present parent.
  if (engine::Transform* book = lagDollBook.Get(); book && prop) book->SetParent(&prop->GetTransform(), true);
}

void AniCtrl::PlayLoss() {
  if (PersonReaction* reaction = ReactionOf(other.Get())) reaction->React(Reaction::Catch, PranksterAt());
}

engine::Vector3 AniCtrl::Focus() const {
  const Other* person = other.Get();
  return person ? person->GetTransform().Position() + engine::Vector3{0.0f, 0.9f, 0.0f} : engine::Vector3{};
}

}  // namespace game
