// A device profile from any bytes: a profile or one error naming the file and field.
#include <cstdint>
#include <optional>

#include "engine/core/screen.h"
#include "engine/platform/device_profile.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::DeviceProfileResult r = engine::ParseDeviceProfile(fuzz::Text(data, size), "fuzz.json");
  if (!r.Ok() && r.error.find('\n') != std::string::npos) __builtin_trap();  // one line, always
  // An accepted screen can be rendered: its sides are within the bounds --screen has.
  for (const std::optional<int>& side : {r.profile.screenWidth, r.profile.screenHeight})
    if (side && (*side < engine::Screen::kMinSide || *side > engine::Screen::kMaxSide)) __builtin_trap();
  return 0;
}
