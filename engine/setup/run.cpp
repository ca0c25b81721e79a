#include "engine/setup/run.h"

#include <utility>

#include "engine/animation/animation_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/assets.h"
#include "engine/core/display_poses.h"
#include "engine/ik/ik_system.h"
#include "engine/physics/physics_system.h"

namespace engine {

std::unique_ptr<PlatformServices> HeadlessPlatform(PlatformDef def) {
  def.headless = true;
  return std::make_unique<PlatformServices>(def, DeviceFacts{});
}

Run::Run(RunDef def) : runtime_(def.runtime) {
  EngineSetup::Register(def.group);
  platform_ = runtime_.AdoptSystem(def.platform ? std::move(def.platform) : HeadlessPlatform());
  Assets::Instance().SetRoot(platform_->application.AssetsFolder());
  platform_->backKey.SetSource(std::move(def.backKey));
  prefs_ = runtime_.AdoptSystem(std::make_unique<PreferenceStore>(std::move(def.prefs)));
  web_ = runtime_.AdoptSystem(std::make_unique<WebClient>(std::move(def.web)));

  NullAudioDevice* silent = nullptr;
  if (!def.audioDevice) {
    auto made = std::make_unique<NullAudioDevice>();
    silent = made.get();
    def.audioDevice = std::move(made);
  }
  UISystem& ui = runtime_.AddSystem<UISystem>();
  if (def.pointer) ui.SetPointerSource(std::move(def.pointer));
  // Bodies are drawn between physics steps from the poses each step leaves.
  runtime_.AddSystem<DisplayPoses>();
  runtime_.AddSystem<PhysicsSystem>();
  runtime_.AddSystem<AnimationSystem>();
  // After the animators in the same phase, so chains bend from the animated pose.
  runtime_.AddSystem<IkSystem>();
  runtime_.AddSystem<AudioSystem>(std::move(def.audioDevice), def.audio);

  runtime_.AddHook(FramePhase::EndOfFrame, [prefs = prefs_] { prefs->CommitFrame(); });
  runtime_.AddHook(FramePhase::Input, [web = web_] { web->Poll(); });
  // A clock that follows game time (headless) and the silent device move with the frame's game
  // delta; a real clock and a real device ignore it.
  runtime_.AddHook(FramePhase::EndOfFrame, [this, silent] {
    const double delta = runtime_.Time().deltaTime;
    platform_->clock.AdvanceGameTime(delta);
    if (silent) silent->Advance(delta);
  });
}

}  // namespace engine
