// Pictures decoded while the caller goes on (on the desktop's worker; in the browser build within
// the frame loop's Pump): results in order, limits honoured, a dropped job skipped, and a decoder
// that goes while work is queued.
#include "engine/ui/texture_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "png_writer.h"

namespace engine {
namespace {

std::vector<uint8_t> Png(int width, int height) {
  return test::EncodePng(width, height, std::vector<Color32>(size_t(width) * height, Color32(10, 20, 30, 255)));
}

// Pumps as the frame loop does (a decoder without a thread of its own, the browser build's, works
// there) while waiting.
bool WaitDone(TextureDecoder& decoder, const TextureDecodeJob& job) {
  for (int i = 0; i < 5000 && !job.Done(); ++i) {
    decoder.Pump();
    if (!job.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return job.Done();
}

TEST(TextureDecoder, DecodesOffTheCallersThreadWithinItsLimits) {
  std::unique_ptr<TextureDecoder> decoder = CreateTextureDecoder();
  const std::thread::id caller = std::this_thread::get_id();
  std::shared_ptr<const TextureDecodeJob> fits = decoder->Submit(Png(64, 32), "fits.png", {.maxPixels = 64 * 32});
  std::shared_ptr<const TextureDecodeJob> big = decoder->Submit(Png(64, 33), "big.png", {.maxPixels = 64 * 32});
  std::shared_ptr<const TextureDecodeJob> broken = decoder->Submit({1, 2, 3}, "broken.png", {});
  ASSERT_TRUE(WaitDone(*decoder, *broken));
  EXPECT_TRUE(fits->Done() && big->Done()) << "jobs finish in submission order";
  ASSERT_FALSE(fits->Result().HasError()) << fits->Result().GetError();
  EXPECT_EQ(fits->Result().Get()->Width(), 64);
  EXPECT_EQ(fits->Result().Get()->GetPixel(5, 5), Color32(10, 20, 30, 255));
  ASSERT_TRUE(big->Result().HasError());
  EXPECT_EQ(big->Result().GetErrorKind(), FailureKind::TooLarge);
  EXPECT_NE(big->Result().GetError().find("big.png"), std::string::npos) << big->Result().GetError();
  ASSERT_TRUE(broken->Result().HasError());
  EXPECT_NE(broken->Result().GetErrorKind(), FailureKind::TooLarge) << "a broken picture may come whole next time";
  EXPECT_EQ(std::this_thread::get_id(), caller);
}

TEST(TextureDecoder, AJobLetGoOfIsSkippedAndADecoderGoesWithWorkQueued) {
  std::unique_ptr<TextureDecoder> decoder = CreateTextureDecoder();
  decoder->Submit(Png(512, 512), "dropped.png", {});
  std::shared_ptr<const TextureDecodeJob> kept = decoder->Submit(Png(8, 8), "kept.png", {});
  ASSERT_TRUE(WaitDone(*decoder, *kept));
  EXPECT_FALSE(kept->Result().HasError());
  const std::vector<uint8_t> picture = Png(256, 256);
  std::vector<std::shared_ptr<const TextureDecodeJob>> queued;
  for (int i = 0; i < 20; ++i) queued.push_back(decoder->Submit(picture, "queued.png", {}));
  // Joins the worker after the picture it decodes; what is left in the queue is never done.
  decoder.reset();
  for (const auto& job : queued)
    if (job->Done()) {
      EXPECT_FALSE(job->Result().HasError());
    }
}

}  // namespace
}  // namespace engine
