/*
 * Plays short clips through VideoPlayback and checks the states, frames, times and errors it
 * reports. Decoding runs beside the test, so results are mostly awaited with StepUntil, which
 * feeds frame times to Update until a condition holds or the wall time is used up. CentreHue
 * reduces a frame to the colour at its middle; the clips go from red to blue, so that colour tells
 * which part is showing. Normal play, looping, stopping, bad files and a change of source are
 * covered.
 */
#include "engine/video/video_playback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "tests/engine/video/test_clips.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

/// Steps the player like frames of a game (1/60 s each) until `done` or `seconds` of wall time.
template <typename Done>
bool StepUntil(VideoPlayback& player, Done done, double seconds = 5.0, double frameSeconds = 1.0 / 60.0) {
  // The limit counts wall time, while the player is only told frameSeconds per step: 60 steps of
  // 1/60 s hand it a full second but sleep only about 60 ms in all.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    player.Update(frameSeconds);
    // Gives the decoder a chance to run; without the pause the loop would race through updates
    // before any frame is ready.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

enum class Hue { Red, Blue, Other };

Hue CentreHue(const VideoFrameView& f) {
  // Index of the middle pixel's first byte, at four bytes a pixel: for 64x48 it is (24 * 64 + 32)
  // * 4 = 6272. The frame must hold pixels, so callers wait for a prepared player first.
  const size_t i = (static_cast<size_t>(f.height / 2) * static_cast<size_t>(f.width) + static_cast<size_t>(f.width / 2)) * 4;
  const int r = f.rgba[i], g = f.rgba[i + 1], b = f.rgba[i + 2];
  // Wide margins, because lossy video does not return exact colours; a blend of the two falls
  // through to Other.
  if (r > 180 && g < 80 && b < 80) return Hue::Red;
  if (b > 180 && r < 80 && g < 80) return Hue::Blue;
  return Hue::Other;
}

class VideoClipTest : public ::testing::TestWithParam<const char*> {};

TEST_P(VideoClipTest, PreparesThenPlaysFramesInOrderToTheEnd) {
  VideoPlayback player;
  EXPECT_EQ(player.State(), VideoState::NoSource);
  player.SetSource(test::TestClip(GetParam()));
  EXPECT_EQ(player.State(), VideoState::Idle);
  player.Prepare();
  ASSERT_TRUE(StepUntil(player, [&] { return player.IsPrepared(); })) << player.Error();
  EXPECT_EQ(player.State(), VideoState::Prepared);
  VideoFrameView first = player.Frame();
  EXPECT_EQ(first.width, 64);
  EXPECT_EQ(first.height, 48);
  // An assertion that stops the test, since CentreHue indexes into these bytes.
  ASSERT_EQ(first.rgba.size(), 64u * 48u * 4u);
  EXPECT_EQ(CentreHue(first), Hue::Red);
  EXPECT_NEAR(player.Length(), 1.0, 0.15);
  EXPECT_FALSE(player.IsPlaying());

  player.Play();
  ASSERT_TRUE(StepUntil(player, [&] { return player.Time() >= 0.7; }));
  // The decoder runs beside the game's frames: on a loaded machine the due frame may come a few
  // frames late, so wait for it instead of reading the very frame the time passed 0.7.
  EXPECT_TRUE(StepUntil(player, [&] { return CentreHue(player.Frame()) == Hue::Blue; }));
  // Of the first view only the serial is used once playback has begun; its pixels were checked
  // before.
  EXPECT_GT(player.Frame().serial, first.serial);
  ASSERT_TRUE(StepUntil(player, [&] { return !player.IsPlaying(); }));
  EXPECT_EQ(player.EndsReached(), 1);
}

INSTANTIATE_TEST_SUITE_P(Codecs, VideoClipTest, ::testing::Values("red_blue.webm", "red_blue.mp4", "red_blue_vp9.webm"));

TEST(VideoPlaybackTest, LoopingKeepsPlayingPastTheEnd) {
  VideoPlayback player;
  player.SetSource(test::TestClip("red_blue.webm"));
  player.SetLooping(true);
  player.Play();
  // Coarse steps of 1/20 s keep this short: two passes of about one second need some 40 updates.
  ASSERT_TRUE(StepUntil(player, [&] { return player.EndsReached() >= 2; }, 10.0, 1.0 / 20.0));
  EXPECT_TRUE(player.IsPlaying());
  // A clock running on across passes would stand near 2 s here.
  EXPECT_LT(player.Time(), 1.2) << "time counts within the current pass";
}

TEST(VideoPlaybackTest, StopReturnsToTheFirstFrameAndSpeedScalesTime) {
  VideoPlayback player;
  player.SetSource(test::TestClip("red_blue.mp4"));
  player.SetPlaybackSpeed(2.0f);
  player.Play();
  ASSERT_TRUE(StepUntil(player, [&] { return player.Time() >= 0.6; }));
  EXPECT_TRUE(StepUntil(player, [&] { return CentreHue(player.Frame()) == Hue::Blue; }));
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  // The player may have to prepare again after Stop, so the first frame is read only once it is
  // ready.
  ASSERT_TRUE(StepUntil(player, [&] { return player.IsPrepared(); }));
  EXPECT_EQ(CentreHue(player.Frame()), Hue::Red);
  EXPECT_DOUBLE_EQ(player.Time(), 0.0);
  LogCapture log;
  player.SetPlaybackSpeed(-1.0f);
  // A negative speed is refused with a warning and the earlier value of 2 stays.
  EXPECT_FLOAT_EQ(player.PlaybackSpeed(), 2.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "SetPlaybackSpeed"));
}

TEST(VideoPlaybackTest, MissingAndBrokenFilesFailWithAReasonNotACrash) {
  const fs::path dir = fs::temp_directory_path() / ("prankpose-video-" + engine::TestProcessTag());
  fs::create_directories(dir);
  { std::ofstream(dir / "garbage.mp4") << std::string(3000, 'z'); }
  {
    std::ifstream in(test::TestClip("red_blue.mp4"), std::ios::binary);
    // The empty braces become a default-constructed iterator, which marks the end of the stream,
    // so the whole file is read.
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The first third of a real clip: it starts like a proper file and then breaks off. The
    // enclosing block closes both streams before a player opens the result.
    std::ofstream(dir / "truncated.mp4", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
  }
  { std::ofstream(dir / "empty.webm"); }
  for (const fs::path& file : {dir / "none.webm", dir / "garbage.mp4", dir / "truncated.mp4", dir / "empty.webm"}) {
    // Made anew for each file, so a warning about an earlier one cannot count.
    LogCapture log;
    VideoPlayback player;
    player.SetSource(file);
    player.Play();
    ASSERT_TRUE(StepUntil(player, [&] { return player.State() == VideoState::Failed; })) << file;
    EXPECT_FALSE(player.Error().empty());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_TRUE(log.Contains(LogLevel::Warn, file.filename().string())) << file;
  }
  fs::remove_all(dir);
}

TEST(VideoPlaybackTest, NewSourceReplacesTheOldDecodingCleanly) {
  VideoPlayback player;
  player.SetSource(test::TestClip("red_blue.webm"));
  player.Play();
  // A single update without waiting, so the source is swapped while the first clip may still be
  // getting ready.
  player.Update(0.1);
  player.SetSource(test::TestClip("red_blue.mp4"));
  EXPECT_EQ(player.State(), VideoState::Idle);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.Frame().rgba.empty());
  player.Prepare();
  ASSERT_TRUE(StepUntil(player, [&] { return player.IsPrepared(); }));
  LogCapture log;
  VideoPlayback empty;
  empty.Play();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "without a source"));
}

}  // namespace
}  // namespace engine
