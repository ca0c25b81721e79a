// VideoPlayback in a page (chromium): the house ads' clips play through a <video> element, their
// frames reach the pixels a texture takes, a clip that is not there or not a video fails with a
// reason, and looping, speed and stop do what they do on the desktop.
#include "engine/video/video_playback.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "tests/support/page_pump.h"
#include "tests/support/source_path.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::PumpPageUntil;

std::filesystem::path Clip(const char* name) {
  return test::SourcePath("data/houseads") / name;
}

// Updates the playback as the frame loop does, while the page plays.
bool PlayUntil(VideoPlayback& v, const std::function<bool()>& done, double seconds) {
  return PumpPageUntil(
      [&] {
        v.Update(1.0 / 60.0);
        return done();
      },
      seconds);
}

TEST(VideoPlaybackWeb, AClipPreparesPlaysItsFramesAndEnds) {
  VideoPlayback v;
  v.SetSource(Clip("paper_plane.webm"));
  EXPECT_EQ(v.State(), VideoState::Idle);
  v.Prepare();
  ASSERT_TRUE(PlayUntil(v, [&] { return v.IsPrepared() || v.State() == VideoState::Failed; }, 10)) << "never ready";
  ASSERT_EQ(v.State(), VideoState::Prepared) << v.Error();
  VideoFrameView first = v.Frame();
  EXPECT_EQ(first.width, 160);
  EXPECT_EQ(first.height, 90);
  ASSERT_EQ(first.rgba.size(), size_t(160 * 90 * 4));
  EXPECT_GT(v.Length(), 0.5);

  v.Play();
  const uint64_t serial = first.serial;
  EXPECT_TRUE(PlayUntil(v, [&] { return v.Frame().serial > serial + 3; }, 10)) << "frames do not advance";
  EXPECT_GT(v.Time(), 0.0);
  EXPECT_TRUE(PlayUntil(v, [&] { return !v.IsPlaying(); }, v.Length() + 10)) << "the clip does not end";
  EXPECT_EQ(v.EndsReached(), 1);
}

TEST(VideoPlaybackWeb, ALoopCountsItsPassesAndStopGoesBackToTheStart) {
  VideoPlayback v;
  v.SetSource(Clip("marble_run.webm"));
  v.SetLooping(true);
  v.SetPlaybackSpeed(4.0f);
  v.Play();
  ASSERT_TRUE(PlayUntil(v, [&] { return v.EndsReached() >= 2 || v.State() == VideoState::Failed; }, 20))
      << v.Error() << " after " << v.EndsReached() << " passes";
  EXPECT_TRUE(v.IsPlaying());
  v.Stop();
  v.Update(0);
  EXPECT_FALSE(v.IsPlaying());
  EXPECT_LT(v.Time(), 0.05);
}

TEST(VideoPlaybackWeb, AMissingOrBrokenClipFailsWithAReason) {
  VideoPlayback missing;
  missing.SetSource(Clip("no_such.webm"));
  missing.Play();
  EXPECT_EQ(missing.State(), VideoState::Failed);
  EXPECT_NE(missing.Error().find("no_such.webm"), std::string::npos) << missing.Error();

  TempFolder dir;
  ASSERT_TRUE(Files::WriteText(dir.path / "page.webm", "<html>an error page, not a video</html>").Ok());
  VideoPlayback broken;
  broken.SetSource(dir.path / "page.webm");
  broken.Play();
  EXPECT_TRUE(PlayUntil(broken, [&] { return broken.State() == VideoState::Failed; }, 10)) << "no failure";
  EXPECT_FALSE(broken.Error().empty());
  EXPECT_FALSE(broken.IsPlaying());
}

}  // namespace
}  // namespace engine
