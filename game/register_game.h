#pragma once
// The game's list for the engine set-up (engine/setup): the framework's list, then one line per
// game folder. The app and every game test fixture set up with it:
//   engine::EngineSetup::Register(game::RegisterGame);
namespace engine {
class ComponentRegistry;
}

namespace game {

/// The framework's groups and every game folder's components.
void RegisterGame(engine::ComponentRegistry& registry);

}  // namespace game
