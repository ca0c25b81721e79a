/*
 * Tests image comparison and PNG reading and writing on small generated pictures. Gradient gives
 * bytes that differ from one to the next, so misplaced channels or rows show up in a comparison.
 */
#include "engine/render/pixel_image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

PixelImage Gradient(int w, int h) {
  PixelImage img{w, h, std::vector<uint8_t>(size_t(w * h * 4))};
  // The cast wraps at 256: byte 37 would be 259 and becomes 3.
  for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = uint8_t(i * 7);
  return img;
}

TEST(CompareImages, CountsPixelsOverTheToleranceAndTheMeanDelta) {
  PixelImage a = Gradient(4, 4), b = a;
  b.rgba[0] = uint8_t(b.rgba[0] + 50);  // one channel of pixel 0 far off
  b.rgba[5] = uint8_t(b.rgba[5] + 3);   // pixel 1 slightly off
  ImageDiff d = CompareImages(a, b, 10);
  EXPECT_TRUE(d.sizeMatches);
  EXPECT_EQ(d.pixelsOverTolerance, 1);
  EXPECT_EQ(d.maxChannelDelta, 50);
  // The deltas 50 and 3 are averaged over all 4 * 4 * 4 = 64 channels. The 3 is within the
  // tolerance of 10, so it counts here but not among the pixels over it.
  EXPECT_DOUBLE_EQ(d.meanChannelDelta, 53.0 / 64.0);
}

TEST(CompareImages, DifferentSizesNeverMatch) {
  EXPECT_FALSE(CompareImages(Gradient(4, 4), Gradient(4, 5), 255).sizeMatches);
  // Both images hold 64 bytes, so comparing buffer lengths would not tell them apart.
  EXPECT_FALSE(CompareImages(Gradient(4, 4), Gradient(2, 8), 255).sizeMatches);
}

TEST(Png, WriteThenReadKeepsEveryPixel) {
  const auto path = std::filesystem::temp_directory_path() / "prankpose_image_test.png";
  PixelImage img = Gradient(5, 3);
  ASSERT_TRUE(WritePng(img, path.string()));
  ImageResult back = ReadPng(path.string());
  // Removed before the assertions, so a failed one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.image.width, 5);
  EXPECT_EQ(back.image.rgba, img.rgba);
}

TEST(Png, BadInputGivesAnErrorNotACrash) {
  std::string error;
  EXPECT_FALSE(WritePng(PixelImage{}, "/tmp/never.png", &error));
  EXPECT_NE(error.find("not a valid RGBA image"), std::string::npos);
  // This image is valid; the write fails because the folder does not exist.
  EXPECT_FALSE(WritePng(Gradient(2, 2), "/nonexistent-folder/x.png", &error));
  const auto path = std::filesystem::temp_directory_path() / "prankpose_not_a.png";
  { std::FILE* f = std::fopen(path.c_str(), "wb"); std::fputs("hello", f); std::fclose(f); }
  ImageResult r = ReadPng(path.string());
  std::filesystem::remove(path);
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error.find("cannot read PNG"), std::string::npos);
}

}  // namespace
}  // namespace engine
