#pragma once
// The engine set up the same way for the app and for every test that runs a whole game: one list
// of what each module registers, one set of systems a run has, one way the pointer reaches the UI.
//
//   engine::EngineSetup::Register(game::RegisterGame);           // once per process, cheap again
//   engine::Runtime runtime;
//   engine::EngineSetup::AddSystems(runtime, {.pointer = engine::EngineSetup::PointerOf(input)});
//
// The framework and the game add their groups through the group they pass to Register (the game's
// list names the framework's, which names one register_* function per framework folder).
#include <functional>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

class ComponentRegistry;
class InputState;
class Runtime;

/// What one group registers (an engine module's, a framework or game folder's list): its components
/// into `registry`, its asset loaders into Assets::Instance(), the reset of its class-wide fields
/// into RunEndResets::Instance(). Each folder has one, in its register_* file.
using RegisterGroup = void (*)(ComponentRegistry& registry);

/// What a run's systems are made with.
struct RunSystemsDef {
  /// The sound device; null gives a silent one that plays on game time (headless runs, tests).
  std::unique_ptr<AudioDevice> audioDevice{};
  AudioSystemDef audio{};
  /// The pointer the UI reads at the start of each frame; empty leaves the pointer where it is.
  std::function<PointerFrame()> pointer{};
};

namespace EngineSetup {

/// Every engine module's components and asset loaders.
void RegisterEngine(ComponentRegistry& registry);
/// Registers the engine's groups, then `above` (the framework's or the game's list; null for none),
/// into the process's registry. Each group is registered once per process: later calls are cheap.
void Register(RegisterGroup above = nullptr);
/// Makes the run's systems on `runtime`, which owns them: UI, the display poses (bodies drawn
/// between physics steps), physics, animation, IK (after the animators in the same phase, so
/// chains bend from the animated pose) and audio.
void AddSystems(Runtime& runtime, RunSystemsDef def = {});
/// The pointer of `input` as the UI reads it. A desktop mouse `hovers` (it stays on the screen
/// between presses); a finger or a script does not.
std::function<PointerFrame()> PointerOf(const InputState& input, bool hovers = false);

}  // namespace EngineSetup

}  // namespace engine
