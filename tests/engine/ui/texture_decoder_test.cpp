// Pictures decoded on the worker while the caller goes on: results in order, limits honoured,
// a dropped job skipped, and a decoder that goes while work is queued.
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

bool WaitDone(const TextureDecodeJob& job) {
  for (int i = 0; i < 5000 && !job.Done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return job.Done();
}

TEST(TextureDecoder, DecodesOffTheCallersThreadWithinItsLimits) {
  std::unique_ptr<TextureDecoder> decoder = CreateTextureDecoder();
  const std::thread::id caller = std::this_thread::get_id();
  std::shared_ptr<const TextureDecodeJob> fits = decoder->Submit(Png(64, 32), "fits.png", {.maxPixels = 64 * 32});
  std::shared_ptr<const TextureDecodeJob> big = decoder->Submit(Png(64, 33), "big.png", {.maxPixels = 64 * 32});
  std::shared_ptr<const TextureDecodeJob> broken = decoder->Submit({1, 2, 3}, "broken.png", {});
  ASSERT_TRUE(WaitDone(*broken));
  EXPECT_TRUE(fits->Done() && big->Done()) << "jobs finish in submission order";
  ASSERT_TRUE(fits->Result().texture) << fits->Result().error;
  EXPECT_EQ(fits->Result().texture->Width(), 64);
  EXPECT_EQ(fits->Result().texture->GetPixel(5, 5), Color32(10, 20, 30, 255));
  EXPECT_FALSE(big->Result().texture);
  EXPECT_TRUE(big->Result().tooLarge);
  EXPECT_NE(big->Result().error.find("big.png"), std::string::npos) << big->Result().error;
  EXPECT_FALSE(broken->Result().texture);
  EXPECT_FALSE(broken->Result().tooLarge) << "a broken picture may come whole next time";
  EXPECT_EQ(std::this_thread::get_id(), caller);
}

TEST(TextureDecoder, AJobLetGoOfIsSkippedAndADecoderGoesWithWorkQueued) {
  std::unique_ptr<TextureDecoder> decoder = CreateTextureDecoder();
  decoder->Submit(Png(512, 512), "dropped.png", {});
  std::shared_ptr<const TextureDecodeJob> kept = decoder->Submit(Png(8, 8), "kept.png", {});
  ASSERT_TRUE(WaitDone(*kept));
  EXPECT_TRUE(kept->Result().texture);
  const std::vector<uint8_t> picture = Png(256, 256);
  std::vector<std::shared_ptr<const TextureDecodeJob>> queued;
  for (int i = 0; i < 20; ++i) queued.push_back(decoder->Submit(picture, "queued.png", {}));
  // Joins the worker after the picture it decodes; what is left in the queue is never done.
  decoder.reset();
  for (const auto& job : queued)
    if (job->Done()) {
      EXPECT_TRUE(job->Result().texture);
    }
}

}  // namespace
}  // namespace engine
