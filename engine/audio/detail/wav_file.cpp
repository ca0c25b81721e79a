/*
 * Turns the bytes of a WAV file into interleaved floats in -1..1. ParseWav walks the chunks once,
 * noting the format fields and where the sample data lies, and judges whether the combination is
 * supported only after the walk. Sample then converts one value at a time and checks nothing
 * itself: it relies on ParseWav for a known bit depth and for enough bytes behind its pointer.
 */
#include "engine/audio/detail/wav_file.h"

#include <cstring>

namespace engine::detail {
namespace {

uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
/// Most samples a sound may hold (64 MiB of floats; about six minutes of 48 kHz stereo): a game's
/// one-shots and loops are seconds long.
constexpr size_t kMaxSamples = size_t{16} << 20;

float Sample(const uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    return f == f ? (f > 1.0f ? 1.0f : f < -1.0f ? -1.0f : f) : 0.0f;  // NaN plays as silence
  }
  switch (bits) {
    case 8:
      return (float(p[0]) - 128.0f) / 128.0f;
    case 16:
      return float(int16_t(U16(p))) / 32768.0f;
    case 24:
      // The three bytes fill the top of the word so that shifting back down carries the sign: FF
      // FF FF becomes 0xFFFFFF00 and then -1, not 16777215.
      return float(int32_t((uint32_t(p[0]) << 8) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 24)) >> 8) / 8388608.0f;
    default:
      return float(double(int32_t(U32(p))) / 2147483648.0);
  }
}

}  // namespace

Result<WavSound> ParseWav(std::span<const uint8_t> bytes) {
  auto fail = [](std::string why) { return Result<WavSound>(Failure{std::move(why)}); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a WAV file (no RIFF WAVE header)");
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  std::span<const uint8_t> data;
  bool haveData = false;
  // The condition guarantees a whole 8-byte chunk header, so `available` below cannot wrap around.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t size = U32(chunk + 4);
    const size_t available = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) return fail("its format chunk is cut short");
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      blockAlign = U16(chunk + 20);
      bits = U16(chunk + 22);
      if (format == kExtensible) {
        if (size < 40) return fail("its extensible format chunk is cut short");
        format = U16(chunk + 32);  // the sub-format GUID starts with the plain format's code
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A data chunk that claims more than the file holds (a recorder that never finished) plays
      // what is there.
      data = bytes.subspan(at + 8, std::min(size, available));
      haveData = true;
      // The walk ends at the first data chunk, so a format chunk that comes after it is not seen
      // and the file is refused.
      break;
    }
    if (size > available) break;
    at += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat) return fail("it has no format chunk");
  if (!haveData) return fail("it has no data chunk");
  const bool isFloat = format == kFloat;
  if (format != kPcm && !isFloat) return fail(fmt::format("its encoding {} is not PCM or float", format));
  if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return fail(fmt::format("{} bits a sample are not supported", bits));
  if (channels < 1 || channels > 8) return fail(fmt::format("{} channels are not supported (1..8)", channels));
  if (rate < 1000 || rate > 384000) return fail(fmt::format("a rate of {} Hz is not supported", rate));
  const size_t bytesPerSample = bits / 8;
  // Past this check blockAlign is not zero (16-bit stereo needs 2 * 2 = 4), so the division below
  // is defined and the samples are packed as the conversion loop expects.
  if (blockAlign != bytesPerSample * channels)
    return fail(fmt::format("its block size {} does not match {} channels of {} bits", blockAlign, channels, bits));
  // Only whole frames count: 10 bytes of 16-bit stereo make 2 frames and the last 2 bytes are
  // dropped.
  const size_t frames = data.size() / blockAlign;
  // Checked before the vector is allocated, so an oversized file costs no memory here.
  if (frames * channels > kMaxSamples) return fail("it holds more than the 16 Mi samples a sound may");
  WavSound sound{.channels = channels, .sampleRate = int(rate), .samples = std::vector<float>(frames * channels)};
  for (size_t i = 0; i < sound.samples.size(); ++i)
    sound.samples[i] = Sample(data.data() + i * bytesPerSample, bits, isFloat);
  return sound;
}

}  // namespace engine::detail
