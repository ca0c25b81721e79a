#pragma once
// One run of the game: the runtime and every service it has, made from one definition in one order
// and ended in the reverse, the runtime's objects first. The app and every fixture that plays the
// game, the framework or a whole scene build their run here; nothing else sets a run up.
//
//   engine::Run run({.group = game::RegisterGame,
//                    .platform = std::move(services),   // CreatePlatformServices: can fail, so made first
//                    .prefs = std::move(opened.store),
//                    .pointer = engine::EngineSetup::PointerOf(input)});
//   run.Rt().Frame(1.0f / 60.0f);
//
// What a run owns, in the order it is made (each a system of the runtime, so components reach it
// with GetSystem<S>() and class-level code through Runtime::Current()):
//   1. the platform services: application facts and folders, device facts, network state, device
//      bridge, local clock, random source, links, back key (PlatformServices)
//   2. the preference store (PreferenceStore; committed at the end of every frame)
//   3. the web client (WebClient; polled in the input phase, before the sequences that ask it)
//   4. UI, the display poses, physics, animation, IK and audio on the run's sound device
// The runtime ends them in reverse, after its objects: every OnDisable and OnDestroy, and every
// sequence that stops with its object (and releases its web request), still finds all of them.
// A system made later by a component (the framework's sound pool) ends before all of these.
//
// Each backend is chosen here and nowhere else: the sound device (AudioDevice), the web transport
// (WebTransport), the preference store the caller opened, the platform services the caller made;
// null or empty fields give the headless twins (a silent device on game time, a store in memory).
#include <functional>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/platform/back_key.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/ui_system.h"
#include "engine/web/web_client.h"

namespace engine {

struct RunDef {
  /// The components, asset loaders and resets of the layers above, registered once per process
  /// before the run is made (game::RegisterGame, framework::RegisterFramework); default none: the
  /// engine's alone.
  RegisterGroup group = nullptr;
  /// Fixed step, delta cap and the screen (pixels, dpi); defaults as RuntimeSettings.
  RuntimeSettings runtime{};
  /// From CreatePlatformServices (which can reject a device profile, so it comes first); default
  /// null: HeadlessPlatform() with default device facts.
  std::unique_ptr<PlatformServices> platform{};
  /// The store the caller opened (PreferenceStore::Open); default a store kept in memory only.
  PreferenceStore prefs{};
  /// The web client's transport; default the libcurl plug-in, opened at the first request.
  WebClientDef web{};
  /// The sound device; default null: a silent one that the run advances with game time, so
  /// headless runs and tests repeat exactly. A given device plays on its own clock.
  std::unique_ptr<AudioDevice> audioDevice{};
  AudioSystemDef audio{};
  /// The pointer the UI reads at the start of each frame; default empty: the pointer stays idle.
  std::function<PointerFrame()> pointer{};
  /// Whether the back key went down in this frame; default empty: never.
  BackKey::Source backKey{};
};

/// Platform services for a run without a machine of its own: headless (addresses are traced, not
/// opened; the clock follows game time), default device facts, folders as `def` gives them.
std::unique_ptr<PlatformServices> HeadlessPlatform(PlatformDef def = {});

class Run {
 public:
  explicit Run(RunDef def = {});
  /// Ends the runtime: its objects first, then its systems newest first (see above).
  ~Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Runtime& Rt() { return runtime_; }
  PlatformServices& Platform() { return *platform_; }
  PreferenceStore& Preferences() { return *prefs_; }
  WebClient& Web() { return *web_; }

 private:
  Runtime runtime_;
  // Systems of runtime_, which owns them; kept here only so the accessors need no look-up.
  PlatformServices* platform_ = nullptr;
  PreferenceStore* prefs_ = nullptr;
  WebClient* web_ = nullptr;
};

}  // namespace engine
