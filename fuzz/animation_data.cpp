// Animation clips and animator controllers from any bytes, as their loaders read them: parsed
// or refused with an error naming the place. The same bytes are tried as both.
#include <cmath>
#include <cstdint>

#include "engine/animation/animator_controller.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const engine::Result<engine::AnimationClipPtr> parsed = engine::ParseAnimationClip(text, "fuzz");
  const engine::AnimationClipPtr clip = parsed.HasError() ? nullptr : parsed.Get();
  if (clip) {
    if (!std::isfinite(clip->length) || clip->length < 0) __builtin_trap();
    for (float t : {-1.0f, 0.0f, 0.5f, 1e9f})
      if (!std::isfinite(clip->WrapTime(t))) __builtin_trap();
  } else if (parsed.GetError().empty()) {
    __builtin_trap();
  }
  // Clips named by a controller: one that exists (this same input when it is a clip) and ones that do not.
  const engine::ClipSource clips = [&](std::string_view path) -> engine::Result<engine::AnimationClipPtr> {
    if (path.size() % 3 == 0 && clip) return clip;
    return engine::Fail("no such clip");
  };
  const engine::Result<engine::AnimatorControllerPtr> controller = engine::ParseAnimatorController(text, clips);
  if (!controller.HasError() && !controller.Get()) __builtin_trap();
  return 0;
}
