#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "test_font.h"

namespace engine {
namespace {

using test::ShippedFont;

// DejaVu Sans has 2048 units per em, so at 2048 pixels per em a metric in pixels equals the value
// stored in its hmtx, hhea and kern tables (read independently of our parser).
constexpr float kUnitsSize = 2048.0f;

TEST(Font, AdvanceWidthsMatchTheFontTables) {
  auto font = ShippedFont();
  ASSERT_TRUE(font);
  const std::pair<char32_t, float> table[] = {{U'A', 1401}, {U'V', 1401}, {U'W', 2025}, {U'a', 1255},
                                              {U'i', 569},  {U' ', 651},  {U'*', 1024}, {U'.', 651}};
  for (auto [c, units] : table) EXPECT_FLOAT_EQ(font->Metrics(c, kUnitsSize).advance, units) << char(c);
  // At 32 px per em every metric scales by 32/2048.
  EXPECT_FLOAT_EQ(font->Metrics(U'W', 32).advance, 2025.0f * 32 / 2048);
}

TEST(Font, KerningPairsMatchTheFontTables) {
  auto font = ShippedFont();
  const struct {
    char32_t l, r;
    float units;
  } table[] = {{U'A', U'V', -131}, {U'A', U'T', -159}, {U'T', U'o', -348}, {U'A', U'v', -120}, {U'x', U'x', 0}};
  for (const auto& k : table)
    EXPECT_NEAR(font->Kerning(k.l, k.r, kUnitsSize), k.units, 0.5f) << char(k.l) << char(k.r);
}

TEST(Font, VerticalMetricsMatchTheFontTables) {
  auto font = ShippedFont();
  EXPECT_FLOAT_EQ(font->Ascent(kUnitsSize), 1901);
  EXPECT_FLOAT_EQ(font->Descent(kUnitsSize), -483);
  EXPECT_FLOAT_EQ(font->LineHeight(kUnitsSize), 1901 + 483);
}

TEST(Font, UnknownCharacterUsesTheMissingGlyph) {
  auto font = ShippedFont();
  EXPECT_FALSE(font->HasCharacter(0xE000));  // private use area: not in the font
  const GlyphMetrics m = font->Metrics(0xE000, kUnitsSize);
  EXPECT_TRUE(m.missing);
  EXPECT_FLOAT_EQ(m.advance, 1229);  // advance of glyph 0
  EXPECT_GT(m.maxX, m.minX);         // the missing glyph is a visible box
}

TEST(Font, CharacterInfoIsOnlyThereAfterARequest) {
  auto font = Font::LoadFile(test::SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  CharacterInfo info;
  EXPECT_FALSE(font->GetCharacterInfo(U'*', 20, info));
  font->RequestCharactersInTexture("*", 20);
  ASSERT_TRUE(font->GetCharacterInfo(U'*', 20, info));
  EXPECT_EQ(info.size, 20);
  EXPECT_FALSE(font->GetCharacterInfo(U'*', 21, info)) << "each size is placed on its own";
}

TEST(Font, TextureCornersFrameTheGlyphInk) {
  auto font = Font::LoadFile(test::SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  font->RequestCharactersInTexture("*", 40);
  CharacterInfo info;
  ASSERT_TRUE(font->GetCharacterInfo(U'*', 40, info));
  const Texture& tex = *font->AtlasTexture();
  EXPECT_LT(info.uvBottomLeft.x, info.uvBottomRight.x);
  EXPECT_LT(info.uvBottomLeft.y, info.uvTopLeft.y);
  EXPECT_EQ(info.uvTopRight.x, info.uvBottomRight.x);
  EXPECT_EQ(info.uvTopRight.y, info.uvTopLeft.y);
  // The UV box spans exactly the ink box in pixels.
  EXPECT_FLOAT_EQ((info.uvBottomRight.x - info.uvBottomLeft.x) * tex.Width(), info.maxX - info.minX);
  EXPECT_FLOAT_EQ((info.uvTopLeft.y - info.uvBottomLeft.y) * tex.Height(), info.maxY - info.minY);
  // The asterisk sits high: its top row carries ink and the atlas row is upright (top at higher v).
  const int x0 = static_cast<int>(info.uvBottomLeft.x * tex.Width());
  const int y0 = static_cast<int>(info.uvBottomLeft.y * tex.Height());
  const int w = static_cast<int>(info.maxX - info.minX), h = static_cast<int>(info.maxY - info.minY);
  int inkTop = 0, inkBottom = 0;
  for (int x = x0; x < x0 + w; ++x) {
    inkTop += tex.GetPixel(x, y0 + h - 1).a;
    inkBottom += tex.GetPixel(x, y0).a;
  }
  EXPECT_GT(inkTop, 0);
  EXPECT_GT(inkBottom, 0);
  // The centre of the asterisk is solid ink, which a line drawn with its mean UV relies on.
  EXPECT_GT(tex.GetPixel(x0 + w / 2, y0 + h / 2).a, 200);
}

TEST(Font, GrowingAtlasMovesGlyphsAndTellsListeners) {
  auto font = Font::LoadFile(test::SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  int rebuilt = 0;
  const int id = font->AddTextureRebuiltListener([&] { ++rebuilt; });
  const int startW = font->AtlasTexture()->Width();
  font->RequestCharactersInTexture("A", 64);
  std::u32string many;
  for (char32_t c = 0x21; c < 0x17F; ++c)
    if (font->HasCharacter(c)) many.push_back(c);  // characters without a glyph share the missing one
  font->RequestCharacters(many, 64);
  EXPECT_GT(font->AtlasTexture()->Width() * font->AtlasTexture()->Height(), startW * startW);
  EXPECT_GT(rebuilt, 0);
  // After growth every glyph still has its own place: no two UV boxes overlap.
  std::set<std::pair<float, float>> corners;
  CharacterInfo info;
  for (char32_t c : many) {
    if (font->GetCharacterInfo(c, 64, info) && info.maxX > info.minX) {
      EXPECT_TRUE(corners.insert({info.uvBottomLeft.x, info.uvBottomLeft.y}).second) << uint32_t(c);
    }
  }
  ASSERT_TRUE(font->GetCharacterInfo(U'A', 64, info));
  const Texture& tex = *font->AtlasTexture();
  EXPECT_GT(tex.GetPixel(int(info.uvBottomLeft.x * tex.Width()) + 1, int(info.uvBottomLeft.y * tex.Height())).a, 0)
      << "the glyph placed before the growth was copied to its new place";
  font->RemoveTextureRebuiltListener(id);
}

TEST(Font, RejectsBrokenInputWithAClearError) {
  EXPECT_TRUE(Font::LoadFile("no/such/font.ttf").HasError());
  EXPECT_NE(Font::LoadFile("no/such/font.ttf").GetError().find("no/such/font.ttf"), std::string::npos);
  const Result<FontPtr> junk = Font::FromBytes(std::vector<uint8_t>(400, 0x5A), "junk.ttf");
  EXPECT_TRUE(junk.HasError());
  EXPECT_NE(junk.GetError().find("junk.ttf"), std::string::npos);
  EXPECT_TRUE(Font::FromBytes({}, "empty.ttf").HasError());
}

/// The shipped font's bytes with `damage` applied; `table` is the offset of the named table.
std::vector<uint8_t> DamagedFont(const std::function<void(std::vector<uint8_t>&, size_t head)>& damage) {
  FileResult<std::vector<uint8_t>> bytes = Files::ReadBytes(test::SourcePath("data/fonts/DejaVuSans.ttf").string());
  EXPECT_TRUE(bytes.Ok()) << bytes.message;
  std::vector<uint8_t>& b = bytes.value;
  const auto u16 = [&](size_t at) { return size_t(b[at]) << 8 | b[at + 1]; };
  const auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
  size_t head = 0;
  for (size_t i = 0, n = u16(4); i < n; ++i)
    if (std::memcmp(&b[12 + 16 * i], "head", 4) == 0) head = u32(12 + 16 * i + 8);
  EXPECT_NE(head, 0u);
  damage(b, head);
  return b;
}

TEST(Font, DamagedFontFilesAreRefusedOrStaySafeToUse) {
  // Each once crashed the game or read out of bounds: a zero em size turned infinity into an int,
  // offsets past the end sent the glyph lookup outside the bytes.
  const std::pair<const char*, std::function<void(std::vector<uint8_t>&, size_t)>> damages[] = {
      {"units per em of 0", [](auto& b, size_t head) { b[head + 18] = b[head + 19] = 0; }},
      {"table offsets past the end", [](auto& b, size_t) {
         for (size_t i = 0; i < 8; ++i) b[12 + 16 * i + 8] = 0x7F;
       }},
      {"cut after the table directory", [](auto& b, size_t) { b.resize(12 + 16 * 20); }},
      {"cut in half", [](auto& b, size_t) { b.resize(b.size() / 2); }},
      {"bytes flipped all through", [](auto& b, size_t) {
         std::mt19937 random(7);
         for (int i = 0; i < 4000; ++i) b[random() % b.size()] ^= static_cast<uint8_t>(1 + random() % 255);
       }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    const Result<FontPtr> r = Font::FromBytes(DamagedFont(damage), "bad.ttf");
    if (r.HasError()) {
      EXPECT_EQ(r.GetError().rfind("bad.ttf: ", 0), 0u) << r.GetError();
      continue;
    }
    // A font that loads despite the damage must still lay out and draw without harm.
    const FontPtr& font = r.Get();
    font->RequestCharactersInTexture("AVWaiq*. \u00e9", 48);
    const GlyphMetrics m = font->Metrics(U'W', 48);
    EXPECT_TRUE(std::isfinite(m.advance) && std::isfinite(font->LineHeight(48)));
  }
}

TEST(Font, RequestAtAnImpossibleSizeWarns) {
  auto font = ShippedFont();
  LogCapture log;
  font->RequestCharactersInTexture("A", 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "size 0"));
}

}  // namespace
}  // namespace engine
