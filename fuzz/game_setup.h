#pragma once
// What a scene needs around it, made once per process as the app makes it: every group's
// components, the assets folder, an in-memory preference store and headless platform services
// (no web client: a fuzzed scene never reaches the network).
#include <cstdlib>
#include <memory>

#include "engine/core/assets.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/setup/engine_setup.h"
#include "framework/core/run_services.h"
#include "game/register_game.h"
#include "harness.h"

namespace fuzz {

inline void SetUpGame() {
  QuietLogs();
  engine::EngineSetup::Register(game::RegisterGame);
  engine::Assets::Instance().SetRoot(DataFolder());
  static engine::PreferenceStore prefs;
  engine::Prefs::Install(&prefs);
  const std::filesystem::path dataDir = ScratchFile("", ".dir").parent_path() / "data";
  static engine::PlatformResult platform =
      engine::CreatePlatformServices({.application = {.dataDir = dataDir, .assetsDir = DataFolder()}, .headless = true});
  if (!platform.Ok()) std::abort();
  framework::RunServices::Install(platform.services.get());
}

}  // namespace fuzz
