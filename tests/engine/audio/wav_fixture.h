/*
 * Builds the interleaved samples in memory first, so that both size fields are known when the
 * 44-byte header is written ahead of the data.
 */
#pragma once
// Writes small PCM WAV files for audio tests: a sine tone of a given length.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

inline void WriteSineWav(const std::filesystem::path& file, double seconds, int sampleRate = 22050, int channels = 1) {
  // Rounds down to whole frames: 0.05 s at 22050 Hz is 1102.5, so 1102 are written.
  const auto frames = static_cast<uint32_t>(seconds * sampleRate);
  std::vector<int16_t> samples;
  for (uint32_t f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440.0 * f / sampleRate)));
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(o, 36 + dataBytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);
  u16(o, static_cast<uint16_t>(channels));
  u32(o, static_cast<uint32_t>(sampleRate));
  // Bytes per second, at two bytes for each 16-bit sample.
  u32(o, static_cast<uint32_t>(sampleRate * channels * 2));
  u16(o, static_cast<uint16_t>(channels * 2));
  u16(o, 16);
  o.write("data", 4);
  u32(o, dataBytes);
  o.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

}  // namespace engine
