#pragma once
// The engine registered the same way for the app and for every test: one list of what each module
// registers, and one way the pointer reaches the UI. A run itself is made by engine/setup/run.h,
// which registers through here.
//
//   engine::EngineSetup::Register(game::RegisterGame);           // once per process, cheap again
//
// The framework and the game add their groups through the group they pass to Register (the game's
// list names the framework's, which names one register_* function per framework folder).
#include <functional>

#include "engine/ui/ui_system.h"

namespace engine {

class ComponentRegistry;
class InputState;

/// What one group registers (an engine module's, a framework or game folder's list): its components
/// into `registry` and its asset loaders into Assets::Instance(). Each folder has one, in its
/// register_* file.
using RegisterGroup = void (*)(ComponentRegistry& registry);

namespace EngineSetup {

/// Every engine module's components and asset loaders.
void RegisterEngine(ComponentRegistry& registry);
/// Registers the engine's groups, then `above` (the framework's or the game's list; null for none),
/// into the process's registry. Each group is registered once per process: later calls are cheap.
void Register(RegisterGroup above = nullptr);
/// The pointer of `input` as the UI reads it. A desktop mouse `hovers` (it stays on the screen
/// between presses); a finger or a script does not.
std::function<PointerFrame()> PointerOf(const InputState& input, bool hovers = false);

}  // namespace EngineSetup

}  // namespace engine
