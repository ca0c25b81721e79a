/*
 * Round-trips a tiny hand-written image through the stb encoders and DecodeImage. SamplePixels
 * feeds Encode, which returns PNG or JPEG bytes in memory, so no image files are needed. PNG
 * output is compared byte for byte, JPEG output by size and alpha, and damaged or oversized input
 * must come back as a result that is not Ok.
 */
#include "engine/platform/image_decoder.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <vector>

namespace engine {
namespace {

/// A 3x2 image: top row red, green, blue; bottom row white, black, half-transparent grey.
std::vector<std::uint8_t> SamplePixels() {
  // The last pixel tells straight from premultiplied alpha: premultiplying would turn its 128
  // colour values into about 64.
  return {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
          255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};
}

std::vector<std::uint8_t> Encode(bool png) {
  std::vector<std::uint8_t> out;
  // The encoder takes a plain function pointer, so the lambda captures nothing and reaches the
  // vector through ctx. Data can arrive in several pieces, hence the append.
  auto sink = [](void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
    v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  const std::vector<std::uint8_t> px = SamplePixels();
  // The 12 is the row stride, 3 pixels of 4 bytes; the 100 is the JPEG quality.
  if (png)
    stbi_write_png_to_func(sink, &out, 3, 2, 4, px.data(), 12);
  else
    stbi_write_jpg_to_func(sink, &out, 3, 2, 4, px.data(), 100);
  return out;
}

TEST(ImageDecoderTest, PngDecodesToExactRgbaRows) {
  DecodedImage img = DecodeImage(Encode(true));
  ASSERT_TRUE(img.Ok()) << img.error;
  EXPECT_EQ(img.width, 3);
  EXPECT_EQ(img.height, 2);
  EXPECT_EQ(img.rgba, SamplePixels());

  DecodedImage flipped = DecodeImage(Encode(true), {.bottomRowFirst = true});
  ASSERT_TRUE(flipped.Ok());
  EXPECT_EQ(std::vector<std::uint8_t>(flipped.rgba.begin(), flipped.rgba.begin() + 4),
            (std::vector<std::uint8_t>{255, 255, 255, 255}));
}

TEST(ImageDecoderTest, JpegDecodesToOpaquePixelsOfTheRightSize) {
  DecodedImage img = DecodeImage(Encode(false));
  ASSERT_TRUE(img.Ok()) << img.error;
  EXPECT_EQ(img.width, 3);
  EXPECT_EQ(img.height, 2);
  ASSERT_EQ(img.rgba.size(), 24u);
  // JPEG stores no alpha, so even the grey pixel that went in with 128 comes back as 255.
  for (size_t i = 3; i < img.rgba.size(); i += 4) EXPECT_EQ(img.rgba[i], 255);
}

TEST(ImageDecoderTest, BrokenDataGivesAnErrorNotACrash) {
  std::vector<std::uint8_t> png = Encode(true);
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  std::vector<std::uint8_t> corrupt = png;
  // The PNG signature and IHDR chunk fill the first 33 bytes and stay whole, so the damage starts
  // in the next chunk: byte 40 becomes 40 * 31 mod 256 = 216.
  for (size_t i = 40; i < corrupt.size(); ++i) corrupt[i] = static_cast<std::uint8_t>(i * 31);
  const std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  const std::vector<std::vector<std::uint8_t>> cases{{}, {0x89, 'P', 'N', 'G'}, truncated, corrupt, gif};
  for (const auto& bytes : cases) {
    DecodedImage img = DecodeImage(bytes);
    EXPECT_FALSE(img.Ok()) << bytes.size();
    EXPECT_TRUE(img.rgba.empty());
  }
}

TEST(ImageDecoderTest, OversizedHeaderIsRefusedBeforeDecoding) {
  std::vector<std::uint8_t> png = Encode(true);
  // Width 3 breaks the limit while height 2 just meets it.
  DecodedImage img = DecodeImage(png, {.maxDimension = 2});
  EXPECT_FALSE(img.Ok());
  EXPECT_NE(img.error.find("3x2"), std::string::npos) << img.error;
}

}  // namespace
}  // namespace engine
