#pragma once
// The run a fuzzed scene plays in, made by the app's own definition (engine/setup/run.h): every
// group's components, the assets folder (the run sets it as the asset root), a store kept in memory, headless platform services, and a
// web transport that refuses every request, so a fuzzed scene never reaches the network.
#include <memory>
#include <string>

#include "engine/setup/run.h"
#include "game/register_game.h"
#include "harness.h"

namespace fuzz {

/// Once per process, before the first input.
inline void SetUpGame() {
  QuietLogs();
  engine::EngineSetup::Register(game::RegisterGame);
}

/// A fresh run for one input: nothing one input stores reaches the next.
inline engine::RunDef GameRunDef() {
  const std::filesystem::path dataDir = ScratchFile("", ".dir").parent_path() / "data";
  return {.group = game::RegisterGame,
          .platform = engine::HeadlessPlatform({.application = {.dataDir = dataDir, .assetsDir = DataFolder()}}),
          .web = {.transport = []() -> engine::Result<std::unique_ptr<engine::WebTransport>> {
            return engine::Failure{"no network while fuzzing"};
          }}};
}

}  // namespace fuzz
