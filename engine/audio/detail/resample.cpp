/*
 * Changes the speed of interleaved 16-bit samples by stepping `rate` source frames per output
 * frame and blending the two frames around each position.
 */
#include "engine/audio/detail/resample.h"

#include <cmath>

namespace engine::detail {

std::vector<std::int16_t> ResampleInterleaved(std::span<const std::int16_t> samples, int channels, float rate) {
  std::vector<std::int16_t> out;
  if (channels <= 0 || !(rate > 0.0f)) return out;
  const auto ch = static_cast<size_t>(channels);
  const size_t inFrames = samples.size() / ch;
  if (inFrames == 0) return out;
  size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames) / rate));
  if (outFrames == 0) outFrames = 1;
  out.resize(outFrames * ch);
  for (size_t f = 0; f < outFrames; ++f) {
    const double pos = static_cast<double>(f) * rate;
    const size_t i0 = static_cast<size_t>(pos);
    // The last frame has no right neighbour, so it blends with itself: 4 frames at rate 0.5 give
    // 8, and output frame 7, at position 3.5, repeats frame 3.
    const size_t i1 = i0 + 1 < inFrames ? i0 + 1 : inFrames - 1;
    const double t = pos - static_cast<double>(i0);
    for (size_t c = 0; c < ch; ++c) {
      const double a = samples[(i0 < inFrames ? i0 : inFrames - 1) * ch + c];
      const double b = samples[i1 * ch + c];
      out[f * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

}  // namespace engine::detail
