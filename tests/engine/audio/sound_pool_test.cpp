/*
 * Checks SoundPool on a silent device with a clock the tests move by hand. A pool reserves a fixed
 * number of channels, loads files into ids and hands out a stream id for each sound it starts;
 * when full, it either steals a stream or refuses the new one. The tests follow those ids through
 * playing, finishing, being stolen, Unload and Release. They read the outcome from the pool, the
 * device's channel volumes, the trace and the log.
 */
#include "engine/audio/sound_pool.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class SoundPoolTest : public ::testing::Test {
 protected:
  SoundPoolTest() {
    dir = std::filesystem::temp_directory_path() / ("prankpose-pool-" + engine::TestProcessTag());
    std::filesystem::create_directories(dir);
    for (const char* name : {"tick", "button", "ring"}) WriteSineWav(dir / (std::string(name) + ".wav"), 0.05);
    Trace::SetSink([this](std::string_view event, std::string_view fields) {
      if (event == "sound") trace.push_back(std::string(fields));
    });
  }
  ~SoundPoolTest() override {
    // Clears the sink, which captures this, while trace still exists.
    Trace::SetSink({});
    std::filesystem::remove_all(dir);
  }
  SoundFileId Load(SoundPool& pool, const char* name) { return pool.Load(dir / (std::string(name) + ".wav")); }

  std::filesystem::path dir;
  NullAudioDevice device{{.soundSeconds = 1.0}};
  std::vector<std::string> trace;
};

// One full pool and the one sound that is then played on it.
struct StealCase {
  const char* label;
  std::vector<int> playingPriorities;  ///< started in this order on a pool of that many streams
  int newPriority;
  int expectedVictim;  ///< index into playingPriorities, or -1 when the new sound is refused
};

TEST_F(SoundPoolTest, FullPoolStealsTheLeastImportantOldestStream) {
  // Only streams whose priority is not above the new sound's can be stolen, the lowest first and
  // the oldest among equals. With {5, 0, 5, 0} and a new 1, streams 1 and 3 tie at 0 and the
  // older, 1, goes. With {3, 3} and a new 2 there is no candidate, so Play returns a null id.
  const StealCase cases[] = {
      {"lower is stolen", {3, 1, 2}, 2, 1},
      {"oldest among equals", {1, 1, 1}, 1, 0},
      {"equal priority may steal", {2, 2}, 2, 0},
      {"oldest of the lowest", {5, 0, 5, 0}, 1, 1},
      {"all more important", {3, 3}, 2, -1},
      {"single stream", {1}, 7, 0},
  };
  for (const StealCase& c : cases) {
    NullAudioDevice dev;
    // The pool has as many streams as the case has priorities, so it is full when the new sound
    // arrives.
    SoundPool pool(dev, {.streams = static_cast<int>(c.playingPriorities.size())});
    const SoundFileId file = Load(pool, "tick");
    std::vector<SoundStreamId> started;
    for (int p : c.playingPriorities) started.push_back(pool.Play(file, {.priority = p}));
    const SoundStreamId fresh = pool.Play(file, {.priority = c.newPriority});
    EXPECT_EQ(fresh.IsNull(), c.expectedVictim < 0) << c.label;
    for (size_t i = 0; i < started.size(); ++i)
      EXPECT_EQ(pool.IsPlaying(started[i]), static_cast<int>(i) != c.expectedVictim) << c.label << " stream " << i;
    // The count is the same either way: a stolen slot is filled again at once, and a refusal
    // leaves the old streams playing.
    EXPECT_EQ(pool.PlayingStreams(), static_cast<int>(c.playingPriorities.size())) << c.label;
  }
}

TEST_F(SoundPoolTest, FinishedStreamsFreeTheirSlotAndStopOnThemIsHarmless) {
  SoundPool pool(device, {.streams = 2});
  const SoundFileId file = Load(pool, "tick");
  const SoundStreamId a = pool.Play(file);
  // Repetitions come on top of the first pass, so 2 makes three passes of 1 s, and the stream is
  // still playing after 1.5 s.
  const SoundStreamId b = pool.Play(file, {.repetitions = 2});
  device.Advance(1.5);
  EXPECT_FALSE(pool.IsPlaying(a));
  EXPECT_TRUE(pool.IsPlaying(b)) << "three passes last 3 s";
  // Drops the lines from the two Play calls, so that whatever appears next comes from the calls on
  // the finished stream.
  trace.clear();
  pool.Stop(a);
  pool.Stop(a);
  pool.SetVolume(a, 0.5f);
  EXPECT_TRUE(trace.empty()) << "a finished stream is not stopped again";
  // Takes the slot that the finished stream left, so b must not be stolen for it.
  const SoundStreamId c = pool.Play(file, {.priority = 0});
  EXPECT_FALSE(c.IsNull()) << "the finished stream's slot is free, whatever the priority";
  EXPECT_TRUE(pool.IsPlaying(b));
  device.Advance(10);
  EXPECT_EQ(pool.PlayingStreams(), 0);
}

TEST_F(SoundPoolTest, StolenStreamIdNeverReachesItsSuccessor) {
  SoundPool pool(device, {.streams = 1});
  const SoundFileId file = Load(pool, "tick");
  const SoundStreamId old = pool.Play(file);
  // With a single stream the successor takes over the same channel, so only a new id tells the two
  // apart.
  const SoundStreamId successor = pool.Play(file);
  ASSERT_FALSE(successor.IsNull());
  EXPECT_NE(old, successor);
  // If the old id still reached the channel, this would lower the successor's volume from 1.0 to
  // 0.1 and the Stop would end it.
  pool.SetVolume(old, 0.1f);
  pool.Stop(old);
  EXPECT_TRUE(pool.IsPlaying(successor));
  EXPECT_FLOAT_EQ(device.LeftVolume(0), 1.0f);
}

TEST_F(SoundPoolTest, VolumesRightMinusOneMeansLeftAndOutOfRangeClamps) {
  SoundPool pool(device, {.streams = 1});
  const SoundFileId file = Load(pool, "tick");
  const SoundStreamId s = pool.Play(file, 1.0f, kSameAsLeft, 1, 0, 1.0f);
  EXPECT_FLOAT_EQ(device.RightVolume(0), 1.0f);
  pool.SetVolume(s, 0.5f, kSameAsLeft);
  EXPECT_FLOAT_EQ(device.LeftVolume(0), 0.5f);
  EXPECT_FLOAT_EQ(device.RightVolume(0), 0.5f);
  pool.SetVolume(s, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(device.RightVolume(0), 0.75f);
  LogCapture log;
  // Each side is clamped and warned about on its own: 3 becomes 1, and -0.5, which is not the
  // same-as-left marker, becomes 0.
  pool.SetVolume(s, 3.0f, -0.5f);
  EXPECT_FLOAT_EQ(device.LeftVolume(0), 1.0f);
  EXPECT_FLOAT_EQ(device.RightVolume(0), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Warn), 2);
}

TEST_F(SoundPoolTest, RateChangesLengthAndIsClampedToItsRange) {
  struct Case {
    float rate;
    double endsAfter;
    bool warns;
  };
  // A 1 s sound lasts 1 / rate seconds. Rates are held to 0.5 to 2, so 4 plays as 2 and ends after
  // 0.5 s, while 0.1 plays as 0.5 and ends after 2 s.
  for (Case c : {Case{1.0f, 1.0, false}, Case{2.0f, 0.5, false}, Case{0.5f, 2.0, false}, Case{4.0f, 0.5, true},
                 Case{0.1f, 2.0, true}}) {
    NullAudioDevice dev;
    SoundPool pool(dev, {.streams = 1});
    const SoundFileId file = Load(pool, "tick");
    LogCapture log;
    const SoundStreamId s = pool.Play(file, {.rate = c.rate});
    EXPECT_EQ(log.Contains(LogLevel::Warn, "rate"), c.warns) << c.rate;
    // Looks 0.01 s before and after the expected end, so a wrong length in either direction fails.
    dev.Advance(c.endsAfter - 0.01);
    EXPECT_TRUE(pool.IsPlaying(s)) << c.rate;
    dev.Advance(0.02);
    EXPECT_FALSE(pool.IsPlaying(s)) << c.rate;
  }
}

TEST_F(SoundPoolTest, PlayStopAndLoopAreTracedByName) {
  SoundPool pool(device, {.streams = 2});
  const SoundFileId ring = Load(pool, "ring");
  const SoundStreamId once = pool.Play(ring);
  const SoundStreamId loop = pool.Play(ring, {.repetitions = -1});
  device.Advance(100);
  EXPECT_TRUE(pool.IsPlaying(loop));
  pool.Stop(loop);
  // This one ended long ago, within the 100 s, so the trace below holds only the loop's "stop".
  pool.Stop(once);
  EXPECT_EQ(device.LastRepetitions(1), -1);
  EXPECT_EQ(trace, (std::vector<std::string>{R"("name":"ring","action":"play")", R"("name":"ring","action":"loop")",
                                              R"("name":"ring","action":"stop")"}));
}

TEST_F(SoundPoolTest, MisuseWarnsAndReturnsNull) {
  SoundPool pool(device, {.streams = 2});
  LogCapture log;
  EXPECT_TRUE(pool.Load(dir / "missing.wav").IsNull());
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "missing.wav"));
  EXPECT_TRUE(pool.Play(SoundFileId{}).IsNull());
  // A made-up id that the pool never handed out is turned down like the empty one.
  EXPECT_TRUE(pool.Play(SoundFileId{7, 1}).IsNull());
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "never loaded"));
  const SoundFileId file = Load(pool, "tick");
  const SoundStreamId s = pool.Play(file);
  // Unloading a file also stops the stream playing it, and its id no longer plays.
  pool.Unload(file);
  EXPECT_FALSE(pool.IsPlaying(s));
  EXPECT_TRUE(pool.Play(file).IsNull());
  pool.Release();
  // Releasing twice is allowed.
  pool.Release();
  // Clears the earlier warnings, so the check below sees only what Load logs on a released pool.
  log.Clear();
  EXPECT_TRUE(pool.Load(dir / "tick.wav").IsNull());
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "after Release"));
}

TEST_F(SoundPoolTest, PoolsShareADeviceWithoutSharingChannels) {
  NullAudioDevice small({.channels = 8});
  SoundPool a(small, {.streams = 6});
  LogCapture log;
  // Six of the eight channels are taken, so six more do not fit. The pool gets no streams at all
  // instead of the two left over, and c can still have those.
  SoundPool b(small, {.streams = 6});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no room"));
  EXPECT_EQ(b.StreamCount(), 0);
  EXPECT_TRUE(b.Load(dir / "tick.wav").IsNull());
  SoundPool c(small, {.streams = 2});
  const SoundFileId fa = a.Load(dir / "tick.wav");
  const SoundFileId fc = c.Load(dir / "tick.wav");
  for (int i = 0; i < 6; ++i) a.Play(fa);
  EXPECT_FALSE(c.Play(fc).IsNull());
  // Starting a sound in c took nothing from a, although a had filled its own channels.
  EXPECT_EQ(a.PlayingStreams(), 6);
}

}  // namespace
}  // namespace engine
