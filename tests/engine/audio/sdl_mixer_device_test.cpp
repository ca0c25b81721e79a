/*
 * Runs SdlMixerDevice against SDL_mixer itself, so sounds take real time and the tests poll with
 * deadlines. The fixture writes a short and a long WAV file and opens a device, skipping the test
 * when there is no output. The tests load files, reserve channels and play on them, first directly
 * and then through a SoundPool. The last ones cover the limit of one open device and the way
 * OpenAudioDevice reaches the mixer or falls back to the null device.
 */
#include "engine/audio/sdl_mixer/sdl_mixer_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "engine/audio/sound_pool.h"
#include "engine/core/log.h"
#include "tests/engine/audio/test_sound.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/support/source_path.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// SDL's dummy driver plays in real time, silently; tests never reach a real sound card.
class SdlMixerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dir = std::filesystem::temp_directory_path() / ("prankpose-mixer-" + engine::TestProcessTag());
    std::filesystem::create_directories(dir);
    WriteSineWav(dir / "short.wav", 0.05);
    // Another rate and channel count than the short file, and 5 s long, so it outlasts the 3 s
    // waits below.
    WriteSineWav(dir / "long.wav", 5.0, 44100, 2);
    Result<std::unique_ptr<SdlMixerDevice>> opened = SdlMixerDevice::Open();
    // A skip here keeps the test body from running, but TearDown still does, with device still
    // null.
    if (opened.HasError()) GTEST_SKIP() << "no audio output: " << opened.GetError();
    device = std::move(opened).Get();
  }
  void TearDown() override {
    // The device goes first, which also lets the next test open one, as only one may be open at a
    // time.
    device.reset();
    std::filesystem::remove_all(dir);
  }
  // Polls every 5 ms until the channel stops or the time is up, then asks once more, so the answer
  // is the channel's state and not merely that time ran out. Tests also expect false from it, to
  // show that a sound is held for the whole wait.
  static bool WaitUntilStopped(const AudioDevice& d, int channel, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (d.IsPlaying(channel) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !d.IsPlaying(channel);
  }
  int Load(const std::filesystem::path& file) const { return LoadTestSound(*device, file); }

  std::filesystem::path dir;
  std::unique_ptr<SdlMixerDevice> device;
};

TEST_F(SdlMixerDeviceTest, DecodesWavAndOggToTheDeviceFormat) {
  const int wav = Load(dir / "short.wav");
  ASSERT_NE(wav, 0);
  EXPECT_NEAR(device->SoundSeconds(wav), 0.05, 0.002);
  const int ogg = Load(test::SourcePath("tests/engine/audio/data/beep.ogg"));
  ASSERT_NE(ogg, 0);
  EXPECT_NEAR(device->SoundSeconds(ogg), 0.3, 0.02);
  // Rate 2 halves the length: 0.3 s becomes 0.15 s.
  const int fast = device->ResampleSound(ogg, 2.0f);
  EXPECT_NEAR(device->SoundSeconds(fast), 0.15, 0.01);
}

TEST_F(SdlMixerDeviceTest, BrokenAndMissingFilesAreErrors) {
  // The stream below is a temporary that closes at the end of its statement, so the bytes are on
  // disk before LoadSound reads them.
  std::filesystem::path junk = dir / "junk.wav";
  { std::ofstream(junk) << "RIFF not really a wave file"; }
  for (const std::filesystem::path& file : {junk, dir / "none.ogg"}) {
    const Result<int> sound = device->LoadSound(file);
    ASSERT_TRUE(sound.HasError()) << file;
    EXPECT_NE(sound.GetError().find(file.filename().string()), std::string::npos) << sound.GetError();
  }
}

TEST_F(SdlMixerDeviceTest, SoundsEndByThemselvesAndStopAtOnce) {
  const int first = device->ReserveChannels(2);
  ASSERT_GE(first, 0);
  const int shortSound = Load(dir / "short.wav");
  const int longSound = Load(dir / "long.wav");
  // The last argument counts the extra passes: 0 plays once, -1 loops until stopped.
  ASSERT_TRUE(device->Play(first, shortSound, 0));
  ASSERT_TRUE(device->Play(first + 1, longSound, -1));
  EXPECT_TRUE(device->IsPlaying(first + 1));
  EXPECT_TRUE(WaitUntilStopped(*device, first, 3.0)) << "a 50 ms sound must end";
  device->Pause(first + 1);
  EXPECT_TRUE(device->IsPlaying(first + 1)) << "paused still counts as playing";
  device->Resume(first + 1);
  device->Stop(first + 1);
  EXPECT_FALSE(device->IsPlaying(first + 1));
  ASSERT_TRUE(device->Play(first + 1, longSound, 0));
  // Had the 5 s sound stayed on the channel, the 3 s wait below would run out with it still
  // playing.
  ASSERT_TRUE(device->Play(first + 1, shortSound, 0)) << "replacing a playing sound";
  EXPECT_TRUE(WaitUntilStopped(*device, first + 1, 3.0));
  // Two channels were reserved, first and first + 1, so first + 5 is refused.
  EXPECT_FALSE(device->Play(first + 5, shortSound, 0)) << "unreserved channel";
}

TEST_F(SdlMixerDeviceTest, SuspendingHoldsEverySoundAndKeepsOnesPausedByThemselves) {
  const int first = device->ReserveChannels(2);
  ASSERT_GE(first, 0);
  const int shortSound = Load(dir / "short.wav");
  // SDL_mixer marks a pause with the milliseconds since SDL started: one in the first millisecond
  // (a device just opened) would be taken for no pause at all.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(device->Play(first, shortSound, 0));
  ASSERT_TRUE(device->Play(first + 1, shortSound, 0));
  device->Pause(first + 1);
  device->SetSuspended(true);
  // The wait is six times the sound's length, so a sound that was not held would have ended within
  // it.
  EXPECT_FALSE(WaitUntilStopped(*device, first, 0.3)) << "a 50 ms sound holds while suspended";
  // Ending the suspension must wake only what the suspension stopped: the second channel was
  // paused on its own and waits for its own Resume.
  device->SetSuspended(false);
  EXPECT_TRUE(WaitUntilStopped(*device, first, 3.0)) << "and ends once it goes on";
  EXPECT_FALSE(WaitUntilStopped(*device, first + 1, 0.3)) << "the one paused before stays paused";
  device->Resume(first + 1);
  EXPECT_TRUE(WaitUntilStopped(*device, first + 1, 3.0));
}

TEST_F(SdlMixerDeviceTest, PoolOnTheRealMixerStealsAndFrees) {
  SoundPool pool(*device, {.streams = 2});
  const SoundFileId longFile = pool.Load(dir / "long.wav");
  const SoundFileId shortFile = pool.Load(dir / "short.wav");
  const SoundStreamId a = pool.Play(longFile, {.priority = 1});
  const SoundStreamId b = pool.Play(longFile, {.priority = 2});
  // Both streams are taken, so this one steals a, the lowest in priority, equal being enough. At
  // rate 1.5 the 50 ms sound lasts about 33 ms.
  const SoundStreamId c = pool.Play(shortFile, {.priority = 1, .rate = 1.5f});
  EXPECT_FALSE(pool.IsPlaying(a));
  EXPECT_TRUE(pool.IsPlaying(b));
  ASSERT_FALSE(c.IsNull());
  pool.SetVolume(b, 0.3f, 0.9f);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (pool.IsPlaying(c) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(pool.IsPlaying(c));
  // The stream left is b: its 5 s sound outlasts the wait above.
  EXPECT_EQ(pool.PlayingStreams(), 1);
  pool.Release();
  EXPECT_FALSE(pool.IsPlaying(b));
}

TEST_F(SdlMixerDeviceTest, OnlyOneMixerDeviceOpensAtATime) {
  // The fixture already holds the one device, so this fails with a reason instead of opening a
  // second.
  const Result<std::unique_ptr<SdlMixerDevice>> second = SdlMixerDevice::Open();
  ASSERT_TRUE(second.HasError());
  EXPECT_NE(second.GetError().find("already open"), std::string::npos) << second.GetError();
  // The module's factory fails the same way, and its reason comes back across the module's edge.
  LogCapture log;
  std::unique_ptr<AudioDevice> fallback = OpenAudioDevice();
  EXPECT_EQ(fallback->Name(), "null");
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "no audio output (an SDL_mixer device is already open)"));
}

// The game opens the mixer through its plug-in module, not the code linked into this test.
TEST(OpenAudioDevice, OpensTheMixerModuleAndPlaysThroughIt) {
  // This test stands outside the fixture, so it has to choose the driver itself.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Captures from before the call, because the warnings logged while opening decide between a skip
  // and a failure.
  LogCapture log;
  std::unique_ptr<AudioDevice> device = OpenAudioDevice();
  // Only a warning about SDL audio skips the test. Any other reason for getting another device
  // fails the name check below, which prints the first log line.
  if (log.Contains(LogLevel::Warn, "SDL audio")) GTEST_SKIP() << "no audio output";
  ASSERT_EQ(device->Name(), "sdl_mixer") << (log.Lines().empty() ? "" : log.Lines().front().message);
  const std::filesystem::path wav = std::filesystem::temp_directory_path() / ("prankpose-module-" + engine::TestProcessTag() + ".wav");
  WriteSineWav(wav, 1.0);
  const Result<int> sound = device->LoadSound(wav);
  // The file goes before Play, so the loaded sound must do without its path.
  std::filesystem::remove(wav);
  ASSERT_FALSE(sound.HasError()) << sound.GetError();
  const int channel = device->ReserveChannels(1);
  ASSERT_TRUE(device->Play(channel, sound.Get(), 0));
  EXPECT_TRUE(device->IsPlaying(channel));
  // While the module's device is open, the linked copy refuses to open a second one.
  const Result<std::unique_ptr<SdlMixerDevice>> second = SdlMixerDevice::Open();
  ASSERT_TRUE(second.HasError());
  EXPECT_NE(second.GetError().find("already open"), std::string::npos) << second.GetError();
}

}  // namespace
}  // namespace engine
