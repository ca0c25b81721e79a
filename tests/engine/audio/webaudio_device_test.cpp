// The browser build's audio device in a page (chromium, which lets it play without a gesture):
// the shipped sounds load with their lengths, and channels start, end, loop, pause and stop on
// the browser's own clock.
#include "engine/audio/webaudio/webaudio_device.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/audio/test_sound.h"
#include "tests/support/page_pump.h"
#include "tests/support/source_path.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::PumpPage;
using testing_support::PumpPageUntil;

std::filesystem::path Sound(const char* name) {
  return test::SourcePath("data/sounds") / name;
}

class WebAudioDeviceTest : public ::testing::Test {
 protected:
  // Opening a device and reserving its channels are fatal checks, so a test body does not run with
  // a null device or without channels.
  void SetUp() override {
    Result<std::unique_ptr<WebAudioDevice>> opened = WebAudioDevice::Open();
    ASSERT_FALSE(opened.HasError()) << opened.GetError();
    device = std::move(opened).Get();
    first = device->ReserveChannels(4);
    ASSERT_GE(first, 0);
  }
  std::unique_ptr<WebAudioDevice> device;
  int first = -1;
};

TEST_F(WebAudioDeviceTest, ShippedSoundsLoadWithTheirLengthsAndBrokenOnesSayWhy) {
  const int button = LoadTestSound(*device, Sound("button.wav"));
  ASSERT_GT(button, 0);
  EXPECT_GT(device->SoundSeconds(button), 0.02);
  EXPECT_LT(device->SoundSeconds(button), 2.0);
  const int slower = device->ResampleSound(button, 0.5f);
  ASSERT_GT(slower, 0);
  // Half the rate doubles the length, compared here without a tolerance of the test's own.
  EXPECT_DOUBLE_EQ(device->SoundSeconds(slower), device->SoundSeconds(button) * 2.0);

  const Result<int> missing = device->LoadSound(Sound("no_such.wav"));
  ASSERT_TRUE(missing.HasError());
  EXPECT_NE(missing.GetError().find("no_such.wav"), std::string::npos) << missing.GetError();
  TempFolder dir;
  std::FILE* f = std::fopen((dir.path / "fake.wav").c_str(), "wb");
  std::fputs("<html>not a sound</html>", f);
  // Closing the file writes out its buffered text before LoadSound opens it.
  std::fclose(f);
  const Result<int> fake = device->LoadSound(dir.path / "fake.wav");
  ASSERT_TRUE(fake.HasError());
  EXPECT_NE(fake.GetError().find("not a WAV file"), std::string::npos) << fake.GetError();
}

TEST_F(WebAudioDeviceTest, ASoundEndsByItselfALoopGoesOnAndStopEndsIt) {
  const int button = LoadTestSound(*device, Sound("button.wav"));
  ASSERT_GT(button, 0);
  const double seconds = device->SoundSeconds(button);
  ASSERT_TRUE(device->Play(first, button, 0));
  ASSERT_TRUE(device->Play(first + 1, button, -1));
  EXPECT_TRUE(device->IsPlaying(first));
  // Bit i stands for channel first + i, so the one-shot and the loop give 0b11 while the two idle
  // channels stay 0.
  EXPECT_EQ(device->PlayingMask(first, 4), 0b11u);
  // Lets the page run until the one-shot ends, with 2 s to spare beyond its length so that a slow
  // page does not fail the test.
  EXPECT_TRUE(PumpPageUntil([&] { return !device->IsPlaying(first); }, seconds + 2.0))
      << "a one-shot of " << seconds << " s still plays";
  EXPECT_TRUE(device->IsPlaying(first + 1)) << "a loop plays on past its length";
  device->Stop(first + 1);
  // Checked without pumping the page in between: Stop must show in the device's answer at once.
  EXPECT_FALSE(device->IsPlaying(first + 1));
  EXPECT_EQ(device->PlayingMask(first, 4), 0u);
}

TEST_F(WebAudioDeviceTest, APausedSoundHoldsItsChannelUntilResumedThenEnds) {
  const int sound = LoadTestSound(*device, Sound("win_jingle.wav"));
  ASSERT_GT(sound, 0);
  const double seconds = device->SoundSeconds(sound);
  ASSERT_TRUE(device->Play(first, sound, 0));
  device->Pause(first);
  // Runs the page for longer than the whole sound, so one that was not really paused would have
  // ended by now.
  PumpPage(seconds + 0.3);
  EXPECT_TRUE(device->IsPlaying(first)) << "paused, not ended";
  device->Resume(first);
  // The wait allows for the full length, as the sound was paused right after it started and has
  // nearly all of it left to play.
  EXPECT_TRUE(PumpPageUntil([&] { return !device->IsPlaying(first); }, seconds + 2.0));
  // The channel is free again by now, so the refusal is due to the sound id alone.
  EXPECT_FALSE(device->Play(first, 999, 0)) << "an unknown sound does not play";
  // Here the sound is a good one, so it is the channel number that gets refused.
  EXPECT_FALSE(device->Play(64, sound, 0)) << "nor on a channel the device does not have";
}

}  // namespace
}  // namespace engine
