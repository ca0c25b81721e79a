/*
 * Runs the sound manager against a silent audio device and reads the outcome from two places: the
 * "sound" trace lines, which tell what was started and stopped, and the device's channels, which
 * tell what is audible and how loud. A test spawns the manager, usually ends its start-up silence
 * with RestoreSoundState, makes requests through the static functions and then advances frames.
 * The audio system belongs to the fixture and exists before a manager is spawned. Delays and loop
 * lengths are checked just before and just after they fall due, so the amount of time stepped in
 * each test matters.
 */
#include "framework/core/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/time.h"
#include "framework/core/preferences_manager.h"
#include "tests/framework/support/framework_fixture.h"
#include "tests/support/source_path.h"

namespace framework {
namespace {

using PM = PreferencesManager;

// The manager over the silent device, with the shipped sound files as its six one-shots and one
// loop clip per sound type.
class SoundManagerTest : public test::FrameworkTest {
 protected:

  // Builds the manager on an inactive object, so its source, paths and clips are all set by the
  // time it is activated. One frame is stepped before it is returned. Passing fewer paths or clips
  // than there are sound types sets up the incomplete case.
  SoundManager& Spawn(std::vector<std::string> paths, int clips = SoundManager::kSoundCount) {
    engine::GameObject& o = ctx.Spawn("SoundManager");
    o.SetActive(false);
    engine::GameObject& loop = ctx.Spawn("LoopAudio", &o.GetTransform());
    auto* source = loop.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* m = o.AddComponent<SoundManager>();
    m->loopAudioSource = source;
    m->audioClipsPaths = std::move(paths);
    // The clips differ in name but share one sound file, so a test can't tell them apart by what
    // the file holds.
    for (int i = 0; i < clips; ++i)
      m->audioClips.push_back(std::make_shared<engine::AudioClip>("loop" + std::to_string(i),
                                                                  platform->assets.Resolve(kFiles[0])));
    o.SetActive(true);
    ctx.Step();
    return *m;
  }
  // The two pointers are taken as a begin and end range, because a pointer into the array does not
  // convert to a string; the result holds six paths.
  static std::vector<std::string> AllFiles() { return {kFiles, kFiles + 6}; }

  /// The `sound` trace lines, as "name action".
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const std::string& f : TraceOf("sound")) {
      const auto value = [&](const char* key) {
        const size_t at = f.find(std::string("\"") + key + "\":\"");
        if (at == std::string::npos) return std::string("?");
        // Skips the opening quote, the key and the three characters between key and value: for
        // "name" that is 4 + 4 = 8 characters. The value then runs to the next quote, so one with
        // an escaped quote would be cut short.
        const size_t from = at + std::string(key).size() + 4;
        return f.substr(from, f.find('"', from) - from);
      };
      out.push_back(value("name") + " " + value("action"));
    }
    return out;
  }
  /// Frames of `seconds`, the silent device's clock moving with them (its sounds last 1 s a pass).
  void Step(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product a hair below a whole number does not
    // lose one: 0.9 s gives 54 frames and 1.1 s gives 66.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
      ctx.Step();
      // The frame step does not move the device's clock, so without this call a one-shot would
      // never reach its end.
      Device().Advance(1.0 / 60.0);
    }
  }
  // The cast holds because the fixture creates its audio system with a NullAudioDevice.
  engine::NullAudioDevice& Device() { return static_cast<engine::NullAudioDevice&>(audio.Device()); }
  /// The left volume of each channel that plays, in channel order.
  std::vector<float> PlayingVolumes() {
    std::vector<float> out;
    // The channel count comes from a default definition, to match the device, which is built
    // without arguments.
    for (int channel = 0; channel < engine::NullAudioDeviceDef{}.channels; ++channel)
      if (Device().IsPlaying(channel)) out.push_back(Device().LeftVolume(channel));
    return out;
  }

  static constexpr const char* kFiles[6] = {"sounds/win_jingle.wav",  "sounds/chair_blast.wav",
                                            "sounds/pants_slide.wav", "sounds/gas_burst.wav",
                                            "sounds/audience_laugh.wav", "sounds/win_jingle.wav"};
  // As a member initializer this runs for each test once the base fixture has built ctx, and
  // before the test body can spawn a manager.
  engine::AudioSystem& audio = ctx.Rt().AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>());
};

// Mute is true for two separate reasons here: first the start-up silence, which RestoreSoundState
// ends, then the stored switch. Requests made while muted are dropped, not queued: the Button
// asked for during the silence does not sound once it ends.
TEST_F(SoundManagerTest, NothingPlaysDuringTheStartUpSilenceOrWithTheSwitchOff) {
  Spawn(AllFiles());
  EXPECT_TRUE(SoundManager::Mute());
  SoundManager::PlayOneShot(SoundType::Button);
  SoundManager::PlayLoop(0, SoundType::Slide);
  EXPECT_TRUE(Sounds().empty());
  SoundManager::RestoreSoundState();
  EXPECT_FALSE(SoundManager::Mute());
  SoundManager::PlayOneShot(SoundType::Button);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"chair_blast play"}));
  PM::SetSoundState(false);
  EXPECT_TRUE(SoundManager::Mute());
  SoundManager::PlayOneShot(SoundType::Button);
  SoundManager::PlayLoop(0, SoundType::Slide);
  // The trace keeps growing through the test, so a size of one means that the last two requests
  // added nothing to the earlier chair_blast line.
  EXPECT_EQ(Sounds().size(), 1u);
}

// Unlike a one-shot, a music request is remembered. PlayMusic is called once, yet the music starts
// after the silence and again when the switch goes back on; StopMusic is what ends the request.
TEST_F(SoundManagerTest, MusicLoopsOnlyWhileSoundIsOnAndFollowsTheSwitchEachFrame) {
  SoundManager& m = Spawn(AllFiles());
  engine::GameObject& music = ctx.Spawn("MusicAudio", &m.GetTransform());
  auto* source = music.AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = std::make_shared<engine::AudioClip>("music", platform->assets.Resolve(kFiles[0]));
  m.musicAudioSource = source;
  SoundManager::PlayMusic();
  ctx.Step(3);
  EXPECT_TRUE(Sounds().empty()) << "the start-up silence holds the music too";
  SoundManager::RestoreSoundState();
  EXPECT_TRUE(SoundManager::MusicPlaying());
  // The settings switch writes the stored state; the music follows within the frame, once.
  PM::SetSoundState(false);
  ctx.Step(3);
  EXPECT_FALSE(SoundManager::MusicPlaying());
  PM::SetSoundState(true);
  ctx.Step(3);
  SoundManager::StopMusic();
  ctx.Step(3);
  EXPECT_FALSE(SoundManager::MusicPlaying());
  // Three frames pass after each change but each adds a single line, so the per-frame check acts
  // on a change of state and does not restart music that already plays.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"music loop", "music stop", "music loop", "music stop"}));
  // Without a clip there is nothing to play, and asking is harmless.
  source->clip = nullptr;
  SoundManager::PlayMusic();
  ctx.Step();
  EXPECT_FALSE(SoundManager::MusicPlaying());
}

// The silence must not be written to the preferences, or a player's choice would be overwritten at
// every start. With the switch stored as off, ending the silence still leaves the manager muted.
TEST_F(SoundManagerTest, TheSilenceLeavesTheStoredSwitchAlone) {
  PM::SetSoundState(false);
  SoundManager& m = Spawn(AllFiles());
  EXPECT_FALSE(m.InitSoundState());
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt("SoundState", -1), 0);
  SoundManager::RestoreSoundState();
  EXPECT_TRUE(SoundManager::Mute());
}

// With the time scale at 0 the delay still runs, so it does not depend on scaled time. The first
// request would be due at 1.0 s; the second, made at 0.5 s, is due at 1.5 s. Nothing has played at
// 1.4 s and only the second sound has at 1.6 s, which shows that the first was cancelled.
TEST_F(SoundManagerTest, ANewDelayedOneShotReplacesThePendingOneAndPlaysAtHalfVolumeWhilePaused) {
  Spawn(AllFiles());
  SoundManager::RestoreSoundState();
  engine::Time::SetTimeScale(0.0f);
  SoundManager::DelayPlayOneShot(1, SoundType::Button);
  Step(0.5f);
  SoundManager::DelayPlayOneShot(1, SoundType::Ring);
  Step(0.9f);
  EXPECT_TRUE(Sounds().empty());
  Step(0.2f);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gas_burst play"}));
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{SoundManager::defaultVolumeScale}));
}

TEST_F(SoundManagerTest, AOneShotPlaysAtTheVolumeAskedForUntilItIsChanged) {
  Spawn(AllFiles());
  SoundManager::RestoreSoundState();
  SoundManager::PlayOneShot(SoundType::Button);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{1.0f}));
  // A sound lasts 1 s on the silent device, so 1.1 s is just past its end.
  Step(1.1f);
  EXPECT_TRUE(PlayingVolumes().empty()) << "a one-shot plays once";
  SoundManager::PlayOneShot(SoundType::Button, 0.25f);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{0.25f}));
  // The new volume reaches the one-shot that is already playing, not just later ones.
  SoundManager::SetVolumeOneShot(0.75f);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{0.75f}));
}

// Volumes serve as name tags: the six one-shots play at 0.1 to 0.6. The seventh repeats Button,
// whose first stream plays at 0.2, yet the 0.1 stream is the one that goes, so the choice is made
// by age and not by sound type.
TEST_F(SoundManagerTest, AllSixOneShotsSoundAtOnceAndASeventhTakesTheOldestStream) {
  Spawn(AllFiles());
  SoundManager::RestoreSoundState();
  for (int i = 0; i < SoundManager::kSoundCount; ++i)
    SoundManager::PlayOneShot(static_cast<SoundType>(i), 0.1f * float(i + 1));
  EXPECT_EQ(PlayingVolumes().size(), 6u) << "one stream for each sound type";
  SoundManager::PlayOneShot(SoundType::Button, 0.9f);
  std::vector<float> volumes = PlayingVolumes();
  // Sorting keeps the test independent of which channel the seventh sound is given.
  std::sort(volumes.begin(), volumes.end());
  EXPECT_EQ(volumes.size(), 6u);
  EXPECT_FLOAT_EQ(volumes.front(), 0.2f) << "the first one-shot (0.1) gave way";
  EXPECT_FLOAT_EQ(volumes.back(), 0.9f);
}

// The first argument is the length in seconds, and 0 means no end. A 3 s loop still plays at 2.9 s
// and has stopped at 3.1 s.
TEST_F(SoundManagerTest, TimedLoopsStopThemselvesAndEndlessOnesAreNotCutByAnOldStop) {
  SoundManager& m = Spawn(AllFiles());
  SoundManager::RestoreSoundState();
  engine::AudioSource* loop = m.loopAudioSource.Get();
  SoundManager::PlayLoop(3, SoundType::Slide);
  EXPECT_TRUE(loop->IsPlaying());
  Step(2.9f);
  EXPECT_TRUE(loop->IsPlaying());
  Step(0.2f);
  EXPECT_FALSE(loop->IsPlaying());

  SoundManager::PlayLoop(3, SoundType::Slide);
  Step(1.0f);
  SoundManager::PlayLoop(0, SoundType::Wall);
  // The earlier loop had 2 s left when it was replaced, so 5 s goes well past the moment its stop
  // was due.
  Step(5.0f);
  EXPECT_TRUE(loop->IsPlaying()) << "the stop of the earlier timed loop must not cut the endless one";
  SoundManager::SetVolumeLoop(0.3f);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{0.3f}));
  SoundManager::StopLoop();
  EXPECT_FALSE(loop->IsPlaying());
}

// The three-argument form takes the delay first and then the length. With 2 and 5 the loop is
// silent at 1.9 s, plays at 2.1 s and has ended at 7.1 s, since the length counts from the start
// of the sound and not from the request.
TEST_F(SoundManagerTest, ADelayedLoopStartsLaterAndStopLoopCancelsIt) {
  SoundManager& m = Spawn(AllFiles());
  SoundManager::RestoreSoundState();
  engine::AudioSource* loop = m.loopAudioSource.Get();
  SoundManager::PlayLoop(2, 5, SoundType::Wall);
  Step(1.9f);
  EXPECT_FALSE(loop->IsPlaying());
  Step(0.2f);
  EXPECT_TRUE(loop->IsPlaying());
  Step(5.0f);
  EXPECT_FALSE(loop->IsPlaying());

  SoundManager::PlayLoop(2, 5, SoundType::Wall);
  Step(1.0f);
  SoundManager::StopLoop();
  // This reaches 3 s after the request, past the 2 s delay, so a start that was still pending
  // would show.
  Step(2.0f);
  EXPECT_FALSE(loop->IsPlaying());
}

// Only two files and two clips are given, so the Wall requests find neither; they and the Count
// request leave no trace line, while Button still plays afterwards. The shortfall is reported in
// the log instead.
TEST_F(SoundManagerTest, MissingFilesClipsAndManagersNeverBreakAPlay) {
  SoundManager& manager = Spawn({kFiles[0], kFiles[1]}, 2);
  SoundManager::RestoreSoundState();
  SoundManager::PlayOneShot(SoundType::Wall);
  SoundManager::PlayOneShot(SoundType::Count);
  SoundManager::PlayLoop(0, SoundType::Wall);
  SoundManager::PlayOneShot(SoundType::Button);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"chair_blast play"}));
  EXPECT_TRUE(Logged("2 of 6 sound files"));
  ctx.Rt().Destroy(&manager.Owner());
  ctx.Step();
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  // The static functions stay callable with no manager alive; reaching the end of the test is the
  // check.
  SoundManager::SetVolumeLoop(0.3f);
  SoundManager::SetVolumeOneShot(0.3f);
  SoundManager::Stop();
}

}  // namespace
}  // namespace framework
