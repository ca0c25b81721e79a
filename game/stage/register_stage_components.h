#pragma once
// Explicit registration of the stage loop's components for scene data; one line of the game's list
// (game/register_game.cpp).
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterStageComponents(engine::ComponentRegistry& registry);

}  // namespace game
