#include "game/stage/main_camera.h"

#include "engine/core/log.h"

namespace game {

void MainCamera::VictoryEffectSetAcitve(bool active) {
  engine::GameObject* effect = victoryEffect.Get();
  if (!effect) {
    engine::Log::Warn("MainCamera on '{}' has no victoryEffect: set it in the scene data", Name());
    return;
  }
  effect->SetActive(active);
}

}  // namespace game
