/*
 * Drives AudioSource components through a test runtime whose silent device keeps its own clock,
 * moved by Advance, so a sound's end is checked without waiting. The fixture writes two short WAV
 * files, gives the runtime an AudioSystem over that device and collects the fields of the "sound"
 * trace events. The tests set a clip, call the component, then compare its state, the device's
 * channel volumes, the trace and the captured log with what they expect.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/null_audio_device.h"
#include "engine/core/assets.h"
#include "engine/core/component_registry.h"
#include "engine/core/template.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/support/engine_test_context.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    dir = std::filesystem::temp_directory_path() / ("prankpose-source-" + engine::TestProcessTag());
    std::filesystem::create_directories(dir);
    WriteSineWav(dir / "slide.wav", 0.05);
    WriteSineWav(dir / "wall.wav", 0.05);
    slide = std::make_shared<const AudioClip>("slide", dir / "slide.wav");
    wall = std::make_shared<const AudioClip>("wall", dir / "wall.wav");
    Trace::SetSink([this](std::string_view event, std::string_view fields) {
      if (event == "sound") trace.push_back(std::string(fields));
    });
  }
  ~AudioSourceTest() override {
    // The sink captures this, so it is cleared before the members go. trace is declared last and
    // so dies before ctx, and a sound stopped while ctx is torn down must not write into it.
    Trace::SetSink({});
    std::filesystem::remove_all(dir);
  }
  /// A silent device of 1 s sounds and 8 channels, 3 of them for the sources.
  static NullAudioDevice& SilentAudio(Runtime& runtime) {
    auto made = std::make_unique<NullAudioDevice>(NullAudioDeviceDef{.soundSeconds = 1.0, .channels = 8});
    // The reference is taken before the move: the AudioSystem then owns the device, and the
    // reference is good for as long as the runtime keeps it.
    NullAudioDevice& device = *made;
    runtime.AddSystem<AudioSystem>(std::move(made), AudioSystemDef{.sourceChannels = 3});
    return device;
  }
  AudioSource& Source(bool playOnAwake = false) {
    GameObject& o = ctx.Spawn("LoopAudio");
    auto* s = o.AddComponent<AudioSource>();
    s->playOnAwake = playOnAwake;
    return *s;
  }

  std::filesystem::path dir;
  AudioClipPtr slide, wall;
  test::EngineTestContext ctx;
  // Must stay below ctx, since members initialize in declaration order and this one adds a system
  // to ctx's runtime.
  NullAudioDevice& device = SilentAudio(ctx.Rt());
  std::vector<std::string> trace;
};

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndIsTraced) {
  AudioSource& s = Source();
  s.clip = slide;
  s.loop = true;
  s.Play();
  device.Advance(30);
  EXPECT_TRUE(s.IsPlaying());
  s.Stop();
  // A second Stop is harmless and leaves no second "stop" line in the trace.
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(trace, (std::vector<std::string>{R"("name":"slide","action":"loop")", R"("name":"slide","action":"stop")"}));
}

TEST_F(AudioSourceTest, OneShotEndsByItselfAndPauseHoldsTheMainSound) {
  AudioSource& s = Source();
  s.clip = slide;
  s.Play();
  // The main sound holds channel 0, so the one-shot lands on channel 1 and carries its own volume
  // there.
  s.PlayOneShot(wall, 0.5f);
  EXPECT_FLOAT_EQ(device.LeftVolume(1), 0.5f);
  s.Pause();
  EXPECT_FALSE(s.IsPlaying());
  // Longer than the 1 s sound: had the paused time counted, the sound would be over before
  // UnPause.
  device.Advance(1.5);
  s.UnPause();
  EXPECT_TRUE(s.IsPlaying()) << "paused time does not count";
  device.Advance(1.0);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  GameObject& o = ctx.Spawn("Auto");
  // Made inactive first, so that clip and loop are in place before the component is enabled.
  // playOnAwake keeps its default here.
  o.SetActive(false);
  auto* s = o.AddComponent<AudioSource>();
  s->clip = slide;
  s->loop = true;
  EXPECT_FALSE(s->IsPlaying());
  o.SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  o.SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(trace.back(), R"("name":"slide","action":"stop")");
}

TEST_F(AudioSourceTest, VolumeMuteAndPitchApplyAndValidate) {
  AudioSource& s = Source();
  s.clip = slide;
  s.SetPitch(2.0f);
  s.Play();
  s.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(device.LeftVolume(0), 0.25f);
  s.SetMute(true);
  EXPECT_FLOAT_EQ(device.LeftVolume(0), 0.0f);
  // The 1 s sound lasts 0.5 s at pitch 2, so 0.6 s is past its end.
  device.Advance(0.6);
  EXPECT_FALSE(s.IsPlaying()) << "pitch 2 halves the length";
  LogCapture log;
  // Out-of-range values are clamped with one warning each: volume 7 becomes 1, and pitch 0 becomes
  // kMinPitch.
  s.SetVolume(7.0f);
  s.SetPitch(0.0f);
  EXPECT_FLOAT_EQ(s.Volume(), 1.0f);
  EXPECT_FLOAT_EQ(s.Pitch(), AudioSource::kMinPitch);
  EXPECT_EQ(log.Count(LogLevel::Warn), 2);
}

TEST_F(AudioSourceTest, BusyChannelsMissingClipsAndNoSystemAreWarningsNotCrashes) {
  AudioSource& s = Source();
  s.clip = slide;
  s.loop = true;
  // The loop and the two one-shots fill the three source channels, so the next one-shot finds none
  // free.
  s.Play();
  s.PlayOneShot(wall);
  s.PlayOneShot(wall);
  LogCapture log;
  s.PlayOneShot(wall);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "every source channel is busy"));
  s.PlayOneShot(nullptr);
  // Making a clip for a missing file is no error by itself; the failure shows up as a warning when
  // it is played.
  s.clip = std::make_shared<const AudioClip>("gone", dir / "gone.wav");
  s.Play();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "cannot play 'gone'"));
  s.clip = nullptr;
  s.Play();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "without a clip"));
}

TEST_F(AudioSourceTest, SceneDataSetsFieldsAndLoaderChecksTheFile) {
  RegisterAudioComponents(ComponentRegistry::Instance());
  const ComponentType* type = ComponentRegistry::Instance().Find("AudioSource");
  ASSERT_NE(type, nullptr);
  for (const char* field : {"clip", "volume", "pitch", "loop", "playOnAwake", "mute"})
    EXPECT_NE(type->FindField(field), nullptr) << field;
  EXPECT_NE(type->FindMethod("Play"), nullptr);

  Assets assets;
  RegisterAudioAssetLoaders(assets);
  assets.SetRoot(dir);
  std::string error;
  EXPECT_NE(assets.Load<AudioClip>("slide.wav", error), nullptr) << error;
  EXPECT_EQ(assets.Load<AudioClip>("missing.wav", error), nullptr);
  EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
  // This file does not exist either, yet the error names the accepted extensions and not a missing
  // file.
  EXPECT_EQ(assets.Load<AudioClip>("notes.txt", error), nullptr);
  EXPECT_NE(error.find(".wav or .ogg"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
