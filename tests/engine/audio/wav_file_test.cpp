/*
 * Checks ParseWav on WAV files built byte by byte in memory, then on the WAV files in data/sounds.
 * Wav assembles a file from its format fields and sample bytes; tests pass it as it is, cut it
 * short or give it fields the parser must refuse. Good files must give the channels, rate and
 * samples as floats from -1 to 1, and bad ones an error that names the cause.
 */
#include "engine/audio/detail/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "tests/support/source_path.h"

namespace engine::detail {
namespace {

// A WAV file of the given format and sample bytes; `extensible` wraps the format in
// WAVE_FORMAT_EXTENSIBLE as many recorders write it.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data, bool extensible = false) {
  std::vector<uint8_t> out;
  auto bytes = [&](const void* p, size_t n) { out.insert(out.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
  // Copies the number in the host's byte order, which fits WAV's low byte first on a little-endian
  // machine.
  auto u16 = [&](uint16_t v) { bytes(&v, 2); };
  auto u32 = [&](uint32_t v) { bytes(&v, 4); };
  // The extensible form adds 24 bytes to the plain 16: a 2-byte extension size and the 22 bytes it
  // announces, which are 2 for the valid bits, 4 for the channel mask and 16 for the GUID.
  const uint32_t fmtSize = extensible ? 40 : 16;
  bytes("RIFF", 4);
  u32(uint32_t(4 + 8 + fmtSize + 8 + data.size()));
  bytes("WAVE", 4);
  bytes("LIST", 4);  // a chunk of no interest before the format, padded to an even size
  // The size says 3 but four bytes follow, as chunks are padded to an even length. A parser that
  // moved on by 3 would look for the format chunk one byte too early.
  u32(3);
  bytes("abc\0", 4);
  bytes("fmt ", 4);
  u32(fmtSize);
  u16(extensible ? 0xFFFE : format);
  u16(channels);
  u32(rate);
  u32(rate * channels * bits / 8);
  u16(uint16_t(channels * bits / 8));
  u16(bits);
  if (extensible) {
    u16(22);
    u16(bits);
    u32(0);
    u16(format);  // the sub-format GUID starts with the plain code
    bytes("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  bytes("data", 4);
  u32(uint32_t(data.size()));
  bytes(data.data(), data.size());
  return out;
}

TEST(WavFile, EachSampleFormatReadsAsFloatsInRange) {
  struct Case {
    const char* name;
    uint16_t format, bits;
    std::vector<uint8_t> data;
    std::vector<float> expected;
    bool extensible = false;
  };
  // The second value is out of range on purpose: it must come back as -1.
  float f[] = {0.5f, -2.0f};
  std::vector<uint8_t> floats(8);
  std::memcpy(floats.data(), f, 8);
  // Integer samples are divided by half their range. 8-bit data is unsigned around 128, so 255
  // gives 127/128 and 0 gives -1. The other widths are signed with the low byte first: 00 40 is
  // 0x4000, and 16384 / 32768 is 0.5. These quotients are exact in a float, so the samples can be
  // compared with ==.
  const Case cases[] = {
      {"8-bit", 1, 8, {128, 255, 0}, {0.0f, 127.0f / 128.0f, -1.0f}},
      {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0x80}, {0.5f, -1.0f}},
      {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
      {"32-bit", 1, 32, {0, 0, 0, 0x40}, {0.5f}},
      {"float, clamped", 3, 32, floats, {0.5f, -1.0f}},
      {"extensible 16-bit", 1, 16, {0x00, 0x40}, {0.5f}, true},
  };
  for (const Case& c : cases) {
    const Result<WavSound> r = ParseWav(Wav(c.format, 1, 22050, c.bits, c.data, c.extensible));
    ASSERT_FALSE(r.HasError()) << c.name << ": " << r.GetError();
    EXPECT_EQ(r.Get().channels, 1) << c.name;
    EXPECT_EQ(r.Get().sampleRate, 22050) << c.name;
    EXPECT_EQ(r.Get().samples, c.expected) << c.name;
  }
}

TEST(WavFile, StereoStaysInterleavedAndACutDataChunkPlaysWhatIsThere) {
  std::vector<uint8_t> file = Wav(1, 2, 44100, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x20, 0x00, 0xE0});
  // Five of the eight data bytes remain: one whole 4-byte frame, which is kept, and one byte of
  // the next, which is dropped. The chunk's header still says eight.
  file.resize(file.size() - 3);  // a recording that stopped mid-frame
  const Result<WavSound> r = ParseWav(file);
  ASSERT_FALSE(r.HasError()) << r.GetError();
  EXPECT_EQ(r.Get().channels, 2);
  EXPECT_EQ(r.Get().samples, (std::vector<float>{0.5f, -0.5f}));
}

TEST(WavFile, BrokenFilesSayWhatIsWrong) {
  const std::vector<uint8_t> pcm = {0, 0};
  std::vector<uint8_t> noData = Wav(1, 1, 22050, 16, pcm);
  // Ten bytes are the 8-byte chunk header and the two sample bytes, so the file now ends right
  // after the format chunk.
  noData.resize(noData.size() - 10);  // the data chunk's header is cut
  std::vector<uint8_t> cutFormat = Wav(1, 1, 22050, 16, pcm);
  // The RIFF header and the LIST chunk take 12 bytes each and the format chunk's header 8, so its
  // body starts at 32 and 38 bytes leave 6 of its 16.
  cutFormat.resize(28 + 10);  // inside the format chunk
  // The calls to Wav below each make one field unacceptable, and the message must quote it. Float
  // data, for one, is refused at 16 bits although PCM takes that width.
  const std::pair<std::vector<uint8_t>, const char*> cases[] = {
      {{}, "no RIFF WAVE header"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "no RIFF WAVE header"},
      {cutFormat, "cut short"},
      {noData, "no data chunk"},
      {Wav(2, 1, 22050, 16, pcm), "encoding 2 is not PCM or float"},
      {Wav(1, 1, 22050, 12, pcm), "12 bits"},
      {Wav(3, 1, 22050, 16, pcm), "16 bits"},
      {Wav(1, 9, 22050, 16, pcm), "9 channels"},
      {Wav(1, 0, 22050, 16, pcm), "0 channels"},
      {Wav(1, 1, 50, 16, pcm), "50 Hz"},
  };
  for (const auto& [bytes, why] : cases) {
    const Result<WavSound> r = ParseWav(bytes);
    ASSERT_TRUE(r.HasError()) << why;
    EXPECT_NE(r.GetError().find(why), std::string::npos) << r.GetError() << " (wanted: " << why << ")";
  }
}

TEST(WavFile, TheShippedSoundsRead) {
  const std::filesystem::path sounds = engine::test::SourcePath("data/sounds");
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sounds)) {
    if (entry.path().extension() != ".wav") continue;
    const FileResult<std::vector<uint8_t>> bytes = Files::ReadBytes(entry.path());
    ASSERT_TRUE(bytes.Ok()) << bytes.message;
    const Result<WavSound> r = ParseWav(bytes.value);
    ASSERT_FALSE(r.HasError()) << entry.path() << ": " << r.GetError();
    EXPECT_GT(r.Get().samples.size(), 1000u) << entry.path();
    ++read;
  }
  // Without this count the test would also pass on a folder with no WAV files in it.
  EXPECT_GT(read, 5);
}

}  // namespace
}  // namespace engine::detail
