// A sound file's bytes, as the browser build's audio device reads them: a clear error or samples
// that fit what the header says, never a read past the bytes.
#include <cstdint>
#include <span>

#include "engine/audio/detail/wav_file.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<engine::detail::WavSound> r = engine::detail::ParseWav(std::span<const std::uint8_t>(data, size));
  if (r.HasError()) {
    if (r.GetError().empty()) __builtin_trap();  // a failure says why
    return 0;
  }
  const engine::detail::WavSound& s = r.Get();
  if (s.channels < 1 || s.channels > 8 || s.sampleRate < 1000 || s.samples.size() % size_t(s.channels) != 0)
    __builtin_trap();
  if (s.samples.size() > size) __builtin_trap();  // every sample came from at least one byte
  for (float v : s.samples)
    if (!(v >= -1.0f && v <= 1.0f)) __builtin_trap();
  return 0;
}
