#include "game/pranks/ani_ctrl3.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/pranks/other.h"
#include "game/pranks/person_reaction.h"

namespace game {

void AniCtrl3::Awake() {
  if (engine::GameObject* g = normalGas.Get()) g->SetActive(true);
  if (engine::GameObject* g = prankGas.Get()) g->SetActive(false);
  if (engine::GameObject* g = fizzleGas.Get()) g->SetActive(false);
}

void AniCtrl3::StartAni() {
  if (started) return;
  HandOverToGravityRig();
  if (engine::GameObject* g = normalGas.Get()) g->SetActive(false);
  started = true;
  StartSequence(Play());
}

engine::Sequence AniCtrl3::Play() {
  co_await engine::WaitSeconds{kBurstDelay};
  // The gas belongs to both endings, but it shows where the can is: at the nose only while the
  // can is in the glow there, which is what the flag says now (nothing posed moves in this prank).
  const bool atNose = isClear || !fizzleGas;
  if (engine::GameObject* g = (atNose ? prankGas : fizzleGas).Get()) g->SetActive(true);
  PlaySound(gasSound);
  PersonReaction* sleeper = ReactionOf(other.Get());
  if (sleeper) sleeper->React(atNose ? Reaction::WakeCoughing : Reaction::Gasp);
  co_await engine::WaitSeconds{kDecisionDelay};
  // A fizzle dies down: what has come out drifts off.
  if (engine::GameObject* g = fizzleGas.Get(); g && !atNose)
    if (auto* fizzle = g->GetComponent<engine::ParticleSystem>()) fizzle->Stop();
  const bool clear = Decide();
  Other* person = other.Get();
  if (clear) {
    if (person) {
      person->ChangeRagDoll();
      // Fainting away from the prankster, so the coughing face stays in view.
      person->Topple(person->GetTransform().Position() - PranksterAt());
    } else {
      engine::Log::Warn("gas prank on '{}' has no other: nobody falls", Name());
    }
  } else if (sleeper) {
    sleeper->React(Reaction::Catch, PranksterAt());
  }
  ShowDecision(clear, person ? person->GetTransform().Position() + engine::Vector3{0.0f, 1.0f, 0.0f} : PranksterAt(), false);
  StartSequence(EndPrankRoutine(clear));
}

}  // namespace game
