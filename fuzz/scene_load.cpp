// Scene data from any bytes: the load succeeds or fails with one error (all or nothing), and a
// scene that loads runs a few frames.
#include <cstdint>

#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "game_setup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::ScratchFile(fuzz::Text(data, size), ".json");
  engine::Run run(fuzz::GameRunDef());
  engine::Runtime& runtime = run.Rt();
  engine::LoadError error;
  if (!engine::SceneLoader::LoadScene(runtime, file, error)) {
    if (error.ToString().empty()) __builtin_trap();
    return 0;
  }
  for (int frame = 0; frame < 3; ++frame) runtime.Frame(1.0f / 60.0f);
  return 0;
}
