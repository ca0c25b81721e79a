/*
 * Fills the engine's component registry for the game by calling the framework's registration first
 * and then one registration function for each game folder.
 */
#include "game/register_game.h"

#include "framework/register_framework.h"
#include "game/posing/register_posing_components.h"
#include "game/pranks/register_prank_components.h"
#include "game/stage/register_stage_components.h"

namespace game {

void RegisterGame(engine::ComponentRegistry& registry) {
  framework::RegisterFramework(registry);
  RegisterStageComponents(registry);
  RegisterPosingComponents(registry);
  RegisterPrankComponents(registry);
}

}  // namespace game
