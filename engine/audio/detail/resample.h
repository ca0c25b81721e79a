#pragma once
// Internal to engine/audio (and its tests): speed change of interleaved 16-bit samples, the way a
// sound pool's rate works (faster is shorter and higher).
#include <cstdint>
#include <span>
#include <vector>

namespace engine::detail {

/// Linear interpolation between neighbouring frames; `channels` samples make one frame.
/// The result has floor(frames / rate) frames (at least one for a non-empty input).
std::vector<std::int16_t> ResampleInterleaved(std::span<const std::int16_t> samples, int channels, float rate);

}  // namespace engine::detail
