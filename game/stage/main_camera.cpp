#include "game/stage/main_camera.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"

namespace game {

void MainCamera::VictoryEffectSetAcitve(bool active) {
  engine::GameObject* effect = victoryEffect.Get();
  if (!effect) {
    engine::Log::Warn("MainCamera on '{}' has no victoryEffect: set it in the scene data", Name());
    return;
  }
  effect->SetActive(active);
  if (!active) return;
  if (shownBefore_) {
    std::vector<engine::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) system->Play();
  }
  shownBefore_ = true;
}

}  // namespace game
