// The prank sounds in data/sounds/, decoded by the real mixer (on SDL's dummy output): each is a
// short, small clip, as a phone's download and memory budget wants them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "tests/support/source_path.h"

namespace game::test {
namespace {

/// Longest and shortest a prank sound may be, in seconds, and its largest file, in bytes.
constexpr double kShortest = 0.3;
constexpr double kLongest = 1.5;
constexpr std::uintmax_t kMostBytes = 64 * 1024;

class ShippedSounds : public ::testing::TestWithParam<const char*> {
 protected:
  // Silent and in real time: a test never reaches a sound card.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  static std::filesystem::path File(const std::string& name) {
    return engine::test::SourcePath("data/sounds") / (name + ".wav");
  }
};

TEST_P(ShippedSounds, DecodeIntoAShortClipOfAFewTensOfKilobytes) {
  const std::filesystem::path file = File(GetParam());
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
  EXPECT_LE(std::filesystem::file_size(file), kMostBytes);
  std::unique_ptr<engine::AudioDevice> device = engine::OpenAudioDevice();
  if (device->Name() != "sdl_mixer") GTEST_SKIP() << "no mixer output here, the file cannot be decoded";
  std::string error;
  const int sound = device->LoadSound(file, error);
  ASSERT_NE(sound, 0) << error;
  EXPECT_GE(device->SoundSeconds(sound), kShortest);
  EXPECT_LE(device->SoundSeconds(sound), kLongest);
}

INSTANTIATE_TEST_SUITE_P(Pranks, ShippedSounds,
                         ::testing::Values("chair_blast", "pants_slide", "gas_burst", "audience_laugh", "win_jingle"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
}  // namespace game::test
