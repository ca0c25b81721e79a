/*
 * Runs image comparison, PNG writing and PNG and JPEG decoding on tiny pictures whose bytes are
 * known. Gradient makes the pictures, Png encodes them in memory and Fixture loads a stored JPEG;
 * the tests then decode, damage or limit those bytes. Failures are expected to come back as a
 * Result with a telling message, so the tests match parts of the text and, for size limits, the
 * failure kind. Rows are stored bottom first, which the JPEG test checks against known colours.
 */
#include "engine/image/image_codec.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/source_path.h"

namespace engine {
namespace {

// Fills the bytes with multiples of 7 modulo 256. As 7 is odd, the first 256 bytes are all
// different, so swapped rows, pixels or channels show up in small pictures. Alpha varies too.
PixelImage Gradient(int w, int h) {
  PixelImage img{w, h, std::vector<uint8_t>(size_t(w * h * 4))};
  for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = uint8_t(i * 7);
  return img;
}

std::vector<uint8_t> Fixture(const char* name) {
  FileResult<std::vector<uint8_t>> bytes =
      Files::ReadBytes(test::SourcePath("tests/engine/image/fixtures") / name);
  // EXPECT rather than ASSERT, because a fatal GoogleTest assertion needs a function that returns
  // void. The calling test therefore carries on after a failed read.
  EXPECT_TRUE(bytes.Ok()) << bytes.message;
  return bytes.value;
}

std::vector<uint8_t> Png(const PixelImage& image) {
  Result<std::vector<uint8_t>> png = EncodePng(image);
  EXPECT_FALSE(png.HasError()) << png.GetError();
  // Returns an empty vector on failure, so Get is called only on a result that holds a value.
  return png.HasError() ? std::vector<uint8_t>{} : std::move(png).Get();
}

TEST(CompareImages, CountsPixelsOverTheToleranceAndTheMeanDelta) {
  PixelImage a = Gradient(4, 4), b = a;
  b.rgba[0] = uint8_t(b.rgba[0] + 50);  // one channel of pixel 0 far off
  b.rgba[5] = uint8_t(b.rgba[5] + 3);   // pixel 1 slightly off
  ImageDiff d = CompareImages(a, b, 10);
  EXPECT_TRUE(d.sizeMatches);
  EXPECT_EQ(d.pixelsOverTolerance, 1);
  EXPECT_EQ(d.maxChannelDelta, 50);
  // The mean counts small differences that the tolerance ignores: 50 + 3 over 4 * 4 pixels with 4
  // channels is 53/64.
  EXPECT_DOUBLE_EQ(d.meanChannelDelta, 53.0 / 64.0);
}

TEST(CompareImages, DifferentSizesNeverMatch) {
  EXPECT_FALSE(CompareImages(Gradient(4, 4), Gradient(4, 5), 255).sizeMatches);
  // 4x4 and 2x8 hold the same number of bytes, so the buffer length alone cannot tell them apart.
  // A tolerance of 255 would accept any pixel, which leaves the size as the only reason to refuse.
  EXPECT_FALSE(CompareImages(Gradient(4, 4), Gradient(2, 8), 255).sizeMatches);
}

TEST(ImageCodec, PngWriteThenReadKeepsEveryPixelBottomRowFirst) {
  TempFolder dir;
  const PixelImage img = Gradient(5, 3);
  ASSERT_FALSE(WritePng(img, dir.path / "g.png").HasError());
  const Result<PixelImage> back = ReadImageFile(dir.path / "g.png");
  ASSERT_FALSE(back.HasError()) << back.GetError();
  EXPECT_EQ(back.Get().width, 5);
  EXPECT_EQ(back.Get().height, 3);
  // Equal bytes also show that colours are not multiplied by alpha on the way: the first pixel is
  // (0, 7, 14) with alpha 21 and must keep its colour.
  EXPECT_EQ(back.Get().rgba, img.rgba);
}

TEST(ImageCodec, JpegDecodesToOpaqueRgbaBottomRowFirst) {
  // 4x2: the top row red, green, blue, white; the bottom row black, grey, yellow, cyan.
  const Result<PixelImage> r = DecodeImage(Fixture("sample.jpg"));
  ASSERT_FALSE(r.HasError()) << r.GetError();
  const PixelImage& image = r.Get();
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 2);
  // JPEG is lossy, so a colour channel may be off by up to 39. Alpha must be exactly 255, since
  // the format has none and the decoder fills it in.
  const auto near = [](const uint8_t* px, int red, int green, int blue) {
    return std::abs(px[0] - red) < 40 && std::abs(px[1] - green) < 40 && std::abs(px[2] - blue) < 40 && px[3] == 255;
  };
  // Row 0 is the bottom row, so (0, 0) is black and (0, 1), above it, is red.
  EXPECT_TRUE(near(image.Pixel(0, 0), 0, 0, 0));
  EXPECT_TRUE(near(image.Pixel(2, 0), 255, 255, 0));
  EXPECT_TRUE(near(image.Pixel(0, 1), 255, 0, 0));
  EXPECT_TRUE(near(image.Pixel(3, 1), 255, 255, 255));
}

TEST(ImageCodec, BrokenOrHostileBytesGiveAnErrorNotACrash) {
  const std::vector<uint8_t> png = Png(Gradient(3, 2));
  std::vector<uint8_t> corruptPng = png;
  // The signature and header chunk take up the first 33 bytes of a PNG, so damage from byte 40 on
  // leaves the size readable and breaks what follows.
  for (size_t i = 40; i < corruptPng.size(); ++i) corruptPng[i] = uint8_t(i * 31);
  const std::vector<uint8_t> jpeg = Fixture("sample.jpg");
  // A JPEG whose frame header claims 60000 x 60000 pixels: refused before any pixel memory.
  std::vector<uint8_t> hugeJpeg = jpeg;
  // Looks for a baseline (C0) or progressive (C2) frame header, starting after the two-byte start
  // marker. The bound i + 9 keeps the writes up to i + 8 inside the buffer.
  for (size_t i = 2; i + 9 < hugeJpeg.size(); ++i)
    if (hugeJpeg[i] == 0xFF && (hugeJpeg[i + 1] == 0xC0 || hugeJpeg[i + 1] == 0xC2)) {
      // Height is at offsets 5 and 6 and width at 7 and 8, high byte first: 0xEA60 is 60000.
      hugeJpeg[i + 5] = hugeJpeg[i + 7] = 0xEA;
      hugeJpeg[i + 6] = hugeJpeg[i + 8] = 0x60;
      break;
    }
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"nothing", {}, "no image data"},
      {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a PNG or JPEG image"},
      {"PNG signature alone", {png.begin(), png.begin() + 8}, "broken PNG"},
      {"PNG cut in half", {png.begin(), png.begin() + long(png.size() / 2)}, "broken PNG"},
      {"PNG with garbage after its header", corruptPng, "broken PNG"},
      {"JPEG start alone", {0xFF, 0xD8, 0xFF}, "broken JPEG"},
      {"JPEG cut after its header", {jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)}, ""},
      {"JPEG of 60000x60000", hugeJpeg, "image of 60000x60000 pixels is larger than 8192 on a side"},
  };
  for (const auto& c : cases) {
    const Result<PixelImage> r = DecodeImage(c.bytes);
    // A JPEG cut short decodes what it has (libjpeg pads the rest): only a crash would fail it.
    if (*c.error == '\0') continue;
    ASSERT_TRUE(r.HasError()) << c.name;
    EXPECT_NE(r.GetError().find(c.error), std::string::npos) << c.name << ": " << r.GetError();
  }
  // One side over the limit is enough: the height of 2 fits, the width of 3 does not.
  const Result<PixelImage> small = DecodeImage(png, {.maxDimension = 2});
  EXPECT_NE(small.GetError().find("3x2 pixels is larger than 2"), std::string::npos) << small.GetError();
}

TEST(ImageCodec, APixelBudgetRefusesLargerPicturesFromTheirHeaderAndSaysTheyAreTooLarge) {
  const std::vector<uint8_t> png = Png(Gradient(3, 2));
  const std::vector<uint8_t> jpeg = Fixture("sample.jpg");
  // Holds no header, so there is no size to compare with a budget. It has to be reported as broken
  // even when only one pixel is allowed.
  const std::vector<uint8_t> signatureOnly(png.begin(), png.begin() + 8);
  const Result<PixelImage> jpegSize = DecodeImage(jpeg);
  ASSERT_FALSE(jpegSize.HasError()) << jpegSize.GetError();
  // The budget comes from the decoded size, which makes the cases below sit right at the limit: a
  // 4x2 picture passes with 8 pixels and is refused with 7.
  const std::int64_t jpegPixels = std::int64_t(jpegSize.Get().width) * jpegSize.Get().height;
  const struct {
    const char* name;
    // A reference, so the table copies no image data; the vectors above must outlive it.
    const std::vector<uint8_t>& bytes;
    ImageDecodeDef def;
    bool ok;
    bool tooLarge;
  } cases[] = {
      {"PNG within the budget", png, {.maxPixels = 6}, true, false},
      {"PNG over the budget", png, {.maxPixels = 5}, false, true},
      {"PNG over a side", png, {.maxDimension = 2}, false, true},
      {"JPEG within the budget", jpeg, {.maxPixels = jpegPixels}, true, false},
      {"JPEG over the budget", jpeg, {.maxPixels = jpegPixels - 1}, false, true},
      {"a broken PNG is not too large", signatureOnly, {.maxPixels = 1}, false, false},
  };
  for (const auto& c : cases) {
    const Result<PixelImage> r = DecodeImage(c.bytes, c.def);
    EXPECT_EQ(!r.HasError(), c.ok) << c.name << ": " << r.GetError();
    // HasError is tested first, so the failure kind is read only from a failed result and a
    // success counts as not too large.
    EXPECT_EQ(r.HasError() && r.GetErrorKind() == FailureKind::TooLarge, c.tooLarge) << c.name;
  }
  EXPECT_NE(DecodeImage(png, {.maxPixels = 5}).GetError().find("3x2 pixels has more than the 5 pixels"),
            std::string::npos);
}

TEST(ImageCodec, FileErrorsNameTheFile) {
  TempFolder dir;
  const Result<void> invalid = WritePng(PixelImage{}, dir.path / "never.png");
  ASSERT_TRUE(invalid.HasError());
  EXPECT_NE(invalid.GetError().find("not a valid RGBA image"), std::string::npos) << invalid.GetError();
  // Writing does not create missing folders, and the message must carry the path that failed.
  const Result<void> noFolder = WritePng(Gradient(2, 2), dir.path / "no-folder" / "x.png");
  ASSERT_TRUE(noFolder.HasError());
  EXPECT_NE(noFolder.GetError().find("no-folder/x.png"), std::string::npos) << noFolder.GetError();
  ASSERT_TRUE(Files::WriteText(dir.path / "text.png", "hello").Ok());
  EXPECT_NE(ReadImageFile(dir.path / "text.png").GetError().find("text.png: not a PNG or JPEG image"),
            std::string::npos);
  EXPECT_NE(ReadImageFile(dir.path).GetError().find("is a folder, not a file"), std::string::npos);
}

}  // namespace
}  // namespace engine
