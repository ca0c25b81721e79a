#pragma once
// Internal to engine/audio (and its tests and fuzzer): a WAV file's samples, for the browser's
// audio device, which hands the browser decoded samples (WebAudio's own decoder answers later,
// and a sound's length must be known when it loads). The bytes are untrusted: every size is
// checked against what is there.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine::detail {

struct WavSound {
  int channels = 0;
  int sampleRate = 0;  ///< frames a second
  std::vector<float> samples;  ///< interleaved, -1..1; samples.size() / channels frames
};

/// Integer PCM of 8, 16, 24 or 32 bits and 32-bit float, 1 to 8 channels, plain or extensible;
/// the error says what is wrong with the file.
Result<WavSound> ParseWav(std::span<const std::uint8_t> bytes);

}  // namespace engine::detail
