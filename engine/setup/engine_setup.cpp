/*
 * Fills the component registry and the asset loaders, and turns input state into the pointer the
 * UI reads. Register runs the engine's own list first, then the caller's, and a process-wide
 * record of groups already run makes repeated calls cheap.
 */
#include "engine/setup/engine_setup.h"

#include <algorithm>
#include <vector>

#include "engine/animation/register_animation_components.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/camera.h"
#include "engine/core/component_registry.h"
#include "engine/ik/register_ik_components.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/render_registration.h"
#include "engine/ui/ui_registration.h"
#include "engine/video/video_player.h"
#include "engine/window/input_state.h"

namespace engine::EngineSetup {

namespace {
// Once per process: a fixture sets up for every test, and a registry filled twice is wasted work.
bool FirstTime(RegisterGroup group) {
  static std::vector<RegisterGroup> done;  // process-wide: groups register once per process
  if (std::find(done.begin(), done.end(), group) != done.end()) return false;
  // Recorded before the caller runs the group, so a group that asks for itself again while running
  // is not entered twice.
  done.push_back(group);
  return true;
}
}  // namespace

void RegisterEngine(ComponentRegistry& registry) {
  Assets& assets = Assets::Instance();
  RegisterCoreComponents(registry);
  RegisterUiComponents(registry);
  RegisterUiAssetLoaders(assets);
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterRenderAssetLoaders(assets);
  RegisterAudioComponents(registry);
  RegisterAudioAssetLoaders(assets);
  RegisterVideoComponents(registry);
  RegisterIkComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterAnimationAssetLoaders(assets);
}

void Register(RegisterGroup above) {
  // A null `above` is skipped, and passing RegisterEngine itself still runs it once.
  for (RegisterGroup group : {&RegisterEngine, above})
    if (group && FirstTime(group)) group(ComponentRegistry::Instance());
}

std::function<PointerFrame()> PointerOf(const InputState& input, bool hovers) {
  // Holds `input` by reference and reads it afresh at each call, so the input must outlive the
  // returned function.
  return [&input, hovers] {
    return PointerFrame{input.PointerPosition(), input.PointerDownThisFrame(), input.PointerHeld(),
                        input.PointerUpThisFrame(), hovers};
  };
}

}  // namespace engine::EngineSetup
