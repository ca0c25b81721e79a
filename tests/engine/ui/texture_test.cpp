/*
 * Checks the Texture class: PNG decoding, its errors, and the bookkeeping around pixel changes.
 * Images are encoded in memory by a test helper and handed to Texture::Decode, so only the
 * missing-file check goes through LoadFile.
 */
#include "engine/ui/texture.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "png_writer.h"

namespace engine {
namespace {

TEST(Texture, DecodedPngStartsWithTheBottomRow) {
  // 1x2 image: top pixel red, bottom pixel blue.
  const auto png = test::EncodePng(1, 2, {Color32(255, 0, 0, 255), Color32(0, 0, 255, 255)});
  const Result<TexturePtr> r = Texture::Decode(png, "two.png");
  ASSERT_FALSE(r.HasError()) << r.GetError();
  EXPECT_EQ(r.Get()->GetPixel(0, 0), Color32(0, 0, 255, 255));
  EXPECT_EQ(r.Get()->GetPixel(0, 1), Color32(255, 0, 0, 255));
}

TEST(Texture, BrokenImagesGiveAnErrorNamingTheFile) {
  std::vector<uint8_t> cut = test::EncodePng(4, 4, std::vector<Color32>(16));
  // PNG starts with an 8-byte signature, then 8 bytes of chunk length and type, then the width.
  // Twenty bytes therefore end inside the header, before the height.
  cut.resize(20);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } table[] = {{"empty.png", {}}, {"junk.png", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"cut.png", cut}};
  for (const auto& c : table) {
    const Result<TexturePtr> r = Texture::Decode(c.bytes, c.name);
    ASSERT_TRUE(r.HasError()) << c.name;
    EXPECT_NE(r.GetError().find(c.name), std::string::npos) << r.GetError();
  }
  EXPECT_TRUE(Texture::LoadFile("/no/such.png").HasError());
  // The image has only 8193 pixels in all, so it is the length of its side that gets refused.
  const Result<TexturePtr> huge = Texture::Decode(test::EncodePng(8193, 1, std::vector<Color32>(8193)), "wide.png");
  ASSERT_TRUE(huge.HasError());
  EXPECT_EQ(huge.GetErrorKind(), FailureKind::TooLarge);
  EXPECT_NE(huge.GetError().find("8193x1"), std::string::npos) << huge.GetError();
}

TEST(Texture, PixelChangesBumpTheVersionAndOutOfRangeWarns) {
  Texture t(4, 4);
  const uint64_t v = t.Version();
  t.SetPixel(1, 1, Color32(1, 2, 3, 4));
  // Only growth is required, not a particular step, so a reader should compare versions and not
  // count changes.
  EXPECT_GT(t.Version(), v);
  EXPECT_EQ(t.GetPixel(1, 1), Color32(1, 2, 3, 4));
  LogCapture log;
  // Valid columns of a 4-wide texture are 0 to 3, so x = 4 is the first one outside.
  t.SetPixel(4, 0, Color32());
  EXPECT_EQ(log.Count(LogLevel::Warn), 1);
  EXPECT_NE(Texture(1, 1).Id(), Texture(1, 1).Id());
}

}  // namespace
}  // namespace engine
