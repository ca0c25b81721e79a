// The UI's small data assets (animation curves, colours) from any bytes: a value or an error.
#include <cmath>
#include <cstdint>

#include "engine/ui/animation_curve.h"
#include "engine/ui/color_asset.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (const engine::Result<engine::AnimationCurve> curve = engine::ParseAnimationCurve(text); !curve.HasError()) {
    for (float t : {-10.0f, 0.0f, 0.25f, 1.0f, 1e6f})
      if (std::isnan(curve.Get().Evaluate(t)) && !std::isnan(t)) __builtin_trap();
  }
  const engine::Result<engine::Color> color = engine::ParseColorAsset(text);
  if (color.HasError() == color.GetError().empty()) __builtin_trap();
  return 0;
}
