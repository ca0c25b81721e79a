// The game's sounds in data/sounds/, decoded by the real mixer (on SDL's dummy output): each is a
// short, small clip, as a phone's download and memory budget wants them; the music loop is the one
// longer file.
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

/// A sound and the shortest and longest it may be, in seconds, and its largest file, in bytes.
struct SoundLimits {
  const char* name;
  double shortest, longest;
  std::uintmax_t mostBytes;
};
constexpr double kPrankShortest = 0.3, kPrankLongest = 1.5;
constexpr std::uintmax_t kClipBytes = 64 * 1024;

void PrintTo(const SoundLimits& s, std::ostream* os) { *os << s.name; }

class ShippedSounds : public ::testing::TestWithParam<SoundLimits> {
 protected:
  // Silent and in real time: a test never reaches a sound card.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  static std::filesystem::path File(const std::string& name) {
    return engine::test::SourcePath("data/sounds") / (name + ".wav");
  }
};

TEST_P(ShippedSounds, DecodeIntoAShortClipOfAFewTensOfKilobytes) {
  const SoundLimits& limits = GetParam();
  const std::filesystem::path file = File(limits.name);
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
  EXPECT_LE(std::filesystem::file_size(file), limits.mostBytes);
  std::unique_ptr<engine::AudioDevice> device = engine::OpenAudioDevice();
  if (device->Name() != "sdl_mixer") GTEST_SKIP() << "no mixer output here, the file cannot be decoded";
  const engine::Result<int> sound = device->LoadSound(file);
  ASSERT_FALSE(sound.HasError()) << sound.GetError();
  EXPECT_GE(device->SoundSeconds(sound.Get()), limits.shortest);
  EXPECT_LE(device->SoundSeconds(sound.Get()), limits.longest);
}

INSTANTIATE_TEST_SUITE_P(Pranks, ShippedSounds,
                         ::testing::Values(SoundLimits{"chair_blast", kPrankShortest, kPrankLongest, kClipBytes},
                                           SoundLimits{"pants_slide", kPrankShortest, kPrankLongest, kClipBytes},
                                           SoundLimits{"gas_burst", kPrankShortest, kPrankLongest, kClipBytes},
                                           SoundLimits{"audience_laugh", kPrankShortest, kPrankLongest, kClipBytes},
                                           SoundLimits{"win_jingle", kPrankShortest, kPrankLongest, kClipBytes}),
                         [](const ::testing::TestParamInfo<SoundLimits>& param) { return std::string(param.param.name); });
// Feedback on the play screen and the fail screen: a tick can be short, the loss's horn a little
// longer than a prank sound; the music loops eight seconds.
INSTANTIATE_TEST_SUITE_P(Feedback, ShippedSounds,
                         ::testing::Values(SoundLimits{"target_on", 0.05, 0.5, kClipBytes},
                                           SoundLimits{"target_off", 0.05, 0.5, kClipBytes},
                                           SoundLimits{"knob_grab", 0.05, 0.3, kClipBytes},
                                           SoundLimits{"lose", 1.0, 2.0, 80 * 1024},
                                           SoundLimits{"music_loop", 6.0, 12.0, 400 * 1024}),
                         [](const ::testing::TestParamInfo<SoundLimits>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game::test
