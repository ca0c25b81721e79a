#include "game/register_game.h"

#include "engine/core/registries.h"
#include "framework/register_framework.h"
#include "game/posing/register_posing_components.h"
#include "game/pranks/register_prank_components.h"
#include "game/stage/register_stage_components.h"

namespace game {

void RegisterGame(const engine::Registries& registries) {
  framework::RegisterFramework(registries);
  RegisterStageComponents(registries.components);
  RegisterPosingComponents(registries.components);
  RegisterPrankComponents(registries.components);
}

}  // namespace game
