// A template file from any bytes (a stage, a prop): built into its frozen space or refused with an
// error, and a template that builds can be instantiated into a running scene.
#include <cstdint>

#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/core/template.h"
#include "game_setup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::ScratchFile(fuzz::Text(data, size), ".json");
  engine::Template made("fuzz.json");
  engine::LoadError error;
  if (!engine::SceneLoader::BuildTemplate(file, "fuzz.json", made, error)) return 0;
  engine::Run run(fuzz::GameRunDef());
  engine::Runtime& runtime = run.Rt();
  runtime.Instantiate(made);
  runtime.Frame(1.0f / 60.0f);
  return 0;
}
