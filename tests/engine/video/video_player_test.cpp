/*
 * Runs the VideoPlayer component on spawned objects and checks its texture, its playing state and
 * its registration for scene data. The playback tests give the component a clip and call Play or
 * activate its object; StepUntil then advances whole engine frames while the decoder works.
 * Decoded pixels are read back from the texture that the player shares with its RawImage.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include "tests/engine/video/test_clips.h"

#include <chrono>
#include <thread>

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/ui/raw_image.h"
#include "tests/support/engine_test_context.h"

namespace engine {
namespace {

class VideoPlayerTest : public ::testing::Test {
 protected:
  /// Steps frames until `done`, with a little wall time for the decoder thread; false on time-out.
  template <typename Done>
  bool StepUntil(Done done, int maxFrames = 600) {
    // The condition is tested before each step and once more on return, so it must be free of side
    // effects. With the default 600 frames the sleeps alone allow at least 1.2 s.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      ctx.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  test::EngineTestContext ctx;
};

TEST_F(VideoPlayerTest, FramesReachTheTextureBottomRowFirstAndTheRawImage) {
  GameObject& o = ctx.Spawn("HouseAdVideo");
  auto* image = o.AddComponent<RawImage>();
  auto* player = o.AddComponent<VideoPlayer>();
  player->targetImage = image;
  player->SetUrl(test::TestClip("red_blue.webm").string());
  EXPECT_EQ(player->GetTexture(), nullptr);
  player->Play();
  ASSERT_TRUE(StepUntil([&] { return player->GetTexture() != nullptr; }));
  TexturePtr texture = player->GetTexture();
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(texture->Height(), 48);
  EXPECT_EQ(image->GetTexture(), texture);
  EXPECT_GT(texture->GetPixel(32, 24).r, 180);
  // Taken while the centre is still red: a higher version later, on the same texture object, shows
  // that new frames are written into it in place.
  const uint64_t firstVersion = texture->Version();
  ASSERT_TRUE(StepUntil([&] { return texture->GetPixel(32, 24).b > 180; }));
  EXPECT_GT(texture->Version(), firstVersion);
  EXPECT_EQ(player->GetTexture(), texture) << "one texture for the component's life";
}

TEST_F(VideoPlayerTest, VideoRunsOnWhileTheGameIsPaused) {
  GameObject& o = ctx.Spawn("Video");
  auto* player = o.AddComponent<VideoPlayer>();
  player->SetUrl(test::TestClip("red_blue.mp4").string());
  player->Play();
  // Scaled game time now stands still, so reaching 0.3 s proves the player does not depend on it.
  // The scale is global and must be set back for later tests.
  Time::SetTimeScale(0.0f);
  ASSERT_TRUE(StepUntil([&] { return player->Time() > 0.3; }));
  Time::SetTimeScale(1.0f);
}

TEST_F(VideoPlayerTest, PlayOnAwakeAndDisableStop) {
  GameObject& o = ctx.Spawn("Video");
  // Inactive before the component is added, so that playOnAwake and the url are in place when
  // activation comes.
  o.SetActive(false);
  auto* player = o.AddComponent<VideoPlayer>();
  player->playOnAwake = true;
  player->SetUrl(test::TestClip("red_blue.webm").string());
  EXPECT_FALSE(player->IsPlaying());
  o.SetActive(true);
  // No frame is stepped in between: SetActive itself must start playback, and below, stop it.
  EXPECT_TRUE(player->IsPlaying());
  o.SetActive(false);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, RegisteredForSceneData) {
  RegisterVideoComponents(ComponentRegistry::Instance());
  const ComponentType* type = ComponentRegistry::Instance().Find("VideoPlayer");
  ASSERT_NE(type, nullptr);
  for (const char* field : {"url", "playOnAwake", "isLooping", "playbackSpeed", "targetImage"})
    EXPECT_NE(type->FindField(field), nullptr) << field;
}

}  // namespace
}  // namespace engine
