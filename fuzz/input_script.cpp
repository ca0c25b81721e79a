// An input script from any bytes: parsed or refused with an error naming the place, and a parsed
// script plays its first frames (with targets that resolve and ones that do not).
#include <cstdint>

#include "engine/window/input_script_player.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Result<engine::InputScript> parsed = engine::ParseInputScript(fuzz::Text(data, size), "fuzz.json");
  if (parsed.HasError()) {
    if (parsed.GetError().empty()) __builtin_trap();
    return 0;
  }
  engine::InputScriptPlayer player(std::move(parsed).Get().events);
  const auto resolve = [](const std::string& target) -> engine::Result<engine::Vector2> {
    if (target.size() % 2) return engine::Fail("not shown");
    return engine::Vector2{static_cast<float>(target.size()), 1.0f};
  };
  for (int frame = 0; frame < 300; ++frame) {
    player.Step(frame, resolve);
    // However long the drags, what waits is one follow-up per event in progress.
    if (player.Scheduled() > size + 1) __builtin_trap();
  }
  return 0;
}
