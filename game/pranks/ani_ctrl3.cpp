#include "game/pranks/ani_ctrl3.h"

#include "engine/core/log.h"
#include "game/pranks/other.h"

namespace game {

void AniCtrl3::Awake() {
  if (engine::GameObject* g = normalGas.Get()) g->SetActive(true);
  if (engine::GameObject* g = prankGas.Get()) g->SetActive(false);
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
  // The burst belongs to both endings; only the ragdoll belongs to the win.
  if (engine::GameObject* g = prankGas.Get()) g->SetActive(true);
  PlaySound(gasSound);
  co_await engine::WaitSeconds{kDecisionDelay};
  const bool clear = Decide();
  if (clear) {
    if (Other* person = other.Get())
      person->ChangeRagDoll();
    else
      engine::Log::Warn("gas prank on '{}' has no other: nobody falls", Name());
  }
  StartSequence(EndPrankRoutine(clear));
}

}  // namespace game
