/*
 * Checks how text becomes lines and glyph quads: corner order, pen advance, alignment, wrapping,
 * truncation and the two ways of choosing a font size. Each test fills a TextSettings, calls
 * GenerateText and compares the mesh and the returned TextLayout with values worked out from the
 * font's own metrics, so few pixel numbers are fixed. The y axis points up, so lines run from the
 * rect's top edge towards smaller y. Tests that generate more than once clear the shared mesh or
 * use a second one, which keeps vertex indices tied to the latest text.
 */
#include "engine/ui/text_generator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/font.h"
#include "test_font.h"

namespace engine {
namespace {

class TextGeneratorTest : public ::testing::Test {
 protected:
  // The reference, and the pointer Settings() takes from it, stay valid because ShippedFont()
  // keeps its own static pointer to the font.
  const Font& font() { return *test::ShippedFont(); }
  TextSettings Settings(Rect extents, int size = 32) {
    return TextSettings{.font = &font(), .fontSize = size, .extents = extents};
  }
  // GoogleTest builds a new fixture for each test, so this starts empty every time; within one
  // test it has to be cleared by hand.
  UIMesh mesh;
};

TEST_F(TextGeneratorTest, GlyphQuadIsUpperLeftUpperRightLowerRightLowerLeft) {
  TextSettings s = Settings({0, 0, 400, 100});
  GenerateText("A", s, mesh);
  ASSERT_EQ(mesh.VertexCount(), 4);
  CharacterInfo a;
  ASSERT_TRUE(font().GetCharacterInfo(U'A', 32, a));
  // The first line hangs from the top of the rect, at y = 100, with its baseline one ascent lower.
  // Glyph bounds are measured from that baseline, so minY is negative for a glyph that dips under
  // it.
  const float baseline = 100 - font().Ascent(32);
  const auto& v = mesh.Vertices();
  EXPECT_EQ(v[0].position, Vector3(a.minX, baseline + a.maxY, 0));
  EXPECT_EQ(v[1].position, Vector3(a.maxX, baseline + a.maxY, 0));
  EXPECT_EQ(v[2].position, Vector3(a.maxX, baseline + a.minY, 0));
  EXPECT_EQ(v[3].position, Vector3(a.minX, baseline + a.minY, 0));
  EXPECT_EQ(v[0].uv, a.uvTopLeft);
  EXPECT_EQ(v[1].uv, a.uvTopRight);
  EXPECT_EQ(v[2].uv, a.uvBottomRight);
  EXPECT_EQ(v[3].uv, a.uvBottomLeft);
  EXPECT_EQ(mesh.Indices(), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
}

TEST_F(TextGeneratorTest, PenAdvancesByWidthAndKerning) {
  GenerateText("AV", Settings({0, 0, 400, 100}), mesh);
  ASSERT_EQ(mesh.VertexCount(), 8);
  // The second pen position is the advance of 'A' plus the kerning of the pair. The kerning must
  // be negative here, or a generator that ignored it could pass unnoticed. Vertex 4 is the
  // upper-left corner of 'V', which sits minX away from the pen.
  const float expectedPen = font().Metrics(U'A', 32).advance + font().Kerning(U'A', U'V', 32);
  EXPECT_LT(font().Kerning(U'A', U'V', 32), 0.0f);
  EXPECT_FLOAT_EQ(mesh.Vertices()[4].position.x, expectedPen + font().Metrics(U'V', 32).minX);
}

TEST_F(TextGeneratorTest, AlignmentPlacesTheLineInTheRect) {
  const Rect r{10, 20, 300, 200};
  const float width = font().Metrics(U'H', 32).advance + font().Kerning(U'H', U'i', 32) + font().Metrics(U'i', 32).advance;
  const float asc = font().Ascent(32), desc = font().Descent(32);
  const float left = r.x, centre = r.x + (r.width - width) / 2, right = r.XMax() - width;
  // Descent is negative, so asc - desc is the height of the line and r.y - desc lies above the
  // bottom edge. With an ascent of 30 and a descent of -8 as sample values, the line is 38 high:
  // upper is 220 - 30 = 190, lower is 20 + 8 = 28, and middle is 220 - 162 / 2 - 30 = 109, halfway
  // between them.
  const float upper = r.YMax() - asc, lower = r.y - desc, middle = r.YMax() - (r.height - (asc - desc)) / 2 - asc;
  const struct {
    TextAnchor anchor;
    float lineX, baseline;
  } table[] = {
      {TextAnchor::UpperLeft, left, upper},     {TextAnchor::UpperCenter, centre, upper},
      {TextAnchor::UpperRight, right, upper},   {TextAnchor::MiddleLeft, left, middle},
      {TextAnchor::MiddleCenter, centre, middle}, {TextAnchor::MiddleRight, right, middle},
      {TextAnchor::LowerLeft, left, lower},     {TextAnchor::LowerCenter, centre, lower},
      {TextAnchor::LowerRight, right, lower},
  };
  // lineX is where the pen starts, while the quad starts at the glyph's ink, so the left bearing
  // of 'H' is added before comparing.
  const float hMinX = font().Metrics(U'H', 32).minX;
  for (const auto& c : table) {
    mesh.Clear();
    TextSettings s = Settings(r);
    s.alignment = c.anchor;
    const TextLayout layout = GenerateText("Hi", s, mesh);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.lines[0].width, width, 1e-3f);
    EXPECT_NEAR(layout.lines[0].baseline, c.baseline, 1e-3f) << int(c.anchor);
    EXPECT_NEAR(mesh.Vertices()[0].position.x, c.lineX + hMinX, 1e-3f) << int(c.anchor);
  }
}

// One wrapping example. Widths are given in advances of 'a' so that the cases do not depend on the
// font's real measures.
struct WrapCase {
  const char* name;
  const char* text;
  float widthInChars;  // rect width in advances of 'a'
  HorizontalWrapMode mode;
  std::vector<std::pair<int, int>> lines;  // first character, count
};

TEST_F(TextGeneratorTest, LinesBreakAtSpacesNewlinesAndInsideOverlongWords) {
  // The character a line breaks at belongs to neither line: in "aaa bbb ccc" the space at index 7
  // is skipped, giving {0, 7} and {8, 3}. A newline is skipped likewise, so "a\n\nb" has an empty
  // line starting at index 2 and 'b' at index 3. A word cut for its length loses nothing: eight
  // letters at 3.5 wide give 3, 3 and 2.
  const WrapCase cases[] = {
      {"fits", "aaa bbb", 20, HorizontalWrapMode::Wrap, {{0, 7}}},
      {"break at the space", "aaa bbb ccc", 7.5f, HorizontalWrapMode::Wrap, {{0, 7}, {8, 3}}},
      {"each word its line", "aaa bbb ccc", 4, HorizontalWrapMode::Wrap, {{0, 3}, {4, 3}, {8, 3}}},
      {"overlong word is cut", "aaaaaaaa", 3.5f, HorizontalWrapMode::Wrap, {{0, 3}, {3, 3}, {6, 2}}},
      {"newline forces a break", "aa\nbb", 20, HorizontalWrapMode::Wrap, {{0, 2}, {3, 2}}},
      {"empty lines count", "a\n\nb", 20, HorizontalWrapMode::Wrap, {{0, 1}, {2, 0}, {3, 1}}},
      {"overflow never wraps", "aaa bbb ccc", 4, HorizontalWrapMode::Overflow, {{0, 11}}},
  };
  const float a = font().Metrics(U'a', 32).advance;
  for (const auto& c : cases) {
    mesh.Clear();
    TextSettings s = Settings({0, 0, a * c.widthInChars, 1000});
    s.horizontalOverflow = c.mode;
    const TextLayout layout = GenerateText(c.text, s, mesh);
    // A fatal check, because the loop below indexes layout.lines by the expected count.
    ASSERT_EQ(layout.lines.size(), c.lines.size()) << c.name;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(layout.lines[i].firstChar, c.lines[i].first) << c.name << " line " << i;
      EXPECT_EQ(layout.lines[i].charCount, c.lines[i].second) << c.name << " line " << i;
    }
  }
}

TEST_F(TextGeneratorTest, WrappedLinesNeverExceedTheRect) {
  TextSettings s = Settings({0, 0, 180, 2000}, 24);
  const TextLayout layout = GenerateText("The quick brown fox jumps over the lazy dog again and again", s, mesh);
  EXPECT_GT(layout.lines.size(), 2u);
  // Half a unit of tolerance allows for the edges of glyph quads, which need not coincide with the
  // advances that wrapping measures.
  for (const UIVertex& v : mesh.Vertices()) EXPECT_LE(v.position.x, 180.5f);
}

TEST_F(TextGeneratorTest, TruncateDropsLinesBelowTheRectAndOverflowKeepsThem) {
  const float lineBox = font().Ascent(32) - font().Descent(32);
  const float step = font().LineHeight(32);
  // Two lines need one line box plus one step; the extra unit absorbs rounding, and a third line
  // would need another whole step. All three lines are still listed in the layout, but only two
  // count as visible and get quads.
  TextSettings s = Settings({0, 0, 1000, lineBox + step + 1});  // room for two lines
  TextLayout truncated = GenerateText("a\nb\nc", s, mesh);
  EXPECT_EQ(truncated.lines.size(), 3u);
  EXPECT_EQ(truncated.visibleLines, 2);
  EXPECT_EQ(truncated.quadCount, 2);
  mesh.Clear();
  s.verticalOverflow = VerticalWrapMode::Overflow;
  TextLayout overflow = GenerateText("a\nb\nc", s, mesh);
  EXPECT_EQ(overflow.visibleLines, 3);
  EXPECT_EQ(overflow.quadCount, 3);
  EXPECT_NEAR(overflow.lines[1].baseline - overflow.lines[2].baseline, step, 1e-3f);
}

TEST_F(TextGeneratorTest, LineSpacingMultipliesTheStep) {
  TextSettings s = Settings({0, 0, 1000, 1000});
  s.lineSpacing = 2.0f;
  const TextLayout layout = GenerateText("a\nb", s, mesh);
  EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, 2 * font().LineHeight(32), 1e-3f);
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatShowsEverything) {
  const char* text = "Would you like to quit the game?";
  TextSettings s = Settings({0, 0, 220, 90});
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 60;
  const TextLayout fit = GenerateText(text, s, mesh);
  // The size must lie strictly between the limits, so that it was the box and not minSize or
  // maxSize that decided it.
  ASSERT_GT(fit.fontSizeUsed, 8);
  ASSERT_LT(fit.fontSizeUsed, 60);
  EXPECT_EQ(fit.visibleLines, static_cast<int>(fit.lines.size()));
  UIMesh scratch;
  // The same text is laid out at a fixed size one larger, with best fit off. Fewer visible lines
  // than lines means some were dropped, which proves the chosen size was the largest.
  TextSettings bigger = Settings(s.extents, fit.fontSizeUsed + 1);
  const TextLayout over = GenerateText(text, bigger, scratch);
  EXPECT_LT(over.visibleLines, static_cast<int>(over.lines.size())) << "one size larger no longer fits";
}

TEST_F(TextGeneratorTest, BestFitFallsBackToTheMinimumWhenNothingFits) {
  TextSettings s = Settings({0, 0, 30, 5});
  s.bestFit = true;
  s.minSize = 12;
  s.maxSize = 40;
  // Even when the text cannot fit a 30x5 box, best fit stops at minSize; compare shrinkToFit
  // below, which may go under its floor.
  EXPECT_EQ(GenerateText("far too long for the box", s, mesh).fontSizeUsed, 12);
}

// The cases follow the order of choices: keep the design size if the text fits, shrink on its own
// lines down to the floor, then wrap, and only then go below the floor. A text set to Wrap may use
// more lines first and so keep its size.
TEST_F(TextGeneratorTest, ShrinkToFitKeepsTheLineShrinksItToTheFloorThenWrapsAndGoesUnderOnlyAsALastResort) {
  struct Case {
    const char* name;
    const char* text;
    Rect box;
    int size, floor;
    // wrapped means the generator added line breaks of its own; "one\ntwo" has two lines and still
    // expects false.
    bool wrapped, belowFloor;
    bool sizeIsDesign;  ///< kept its design size
    /// A button's label keeps its own lines; a paragraph wraps.
    HorizontalWrapMode overflow = HorizontalWrapMode::Overflow;
  };
  const std::vector<Case> cases = {
      {"fits as designed", "SETTINGS", {0, 0, 400, 80}, 40, 20, false, false, true},
      {"a little long: shrinks on its line", "EINSTELLUNGEN", {0, 0, 300, 80}, 40, 20, false, false, false},
      {"too long for the floor on one line: wraps", "Would you like to quit the game now?", {0, 0, 260, 140}, 40, 30,
       true, false, false},
      {"an explicit line break stays, unwrapped", "one\ntwo", {0, 0, 400, 100}, 40, 10, false, false, true},
      {"fits nowhere at the floor: under it, wrapped", "far too long for a box this small", {0, 0, 120, 40}, 40, 30,
       true, true, false},
      {"one word too long for the floor: under it, never broken inside", "EINSTELLUNGEN", {0, 0, 150, 120}, 40, 30,
       false, true, false},
      {"a sentence on its own line shrinks on it", "Visit one of our pages: your prankster gets a new outfit!",
       {0, 0, 820, 120}, 38, 27, false, false, false},
      {"the same sentence in a paragraph keeps its size on two lines",
       "Visit one of our pages: your prankster gets a new outfit!", {0, 0, 820, 120}, 38, 27, true, false, true,
       HorizontalWrapMode::Wrap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextSettings s = Settings(c.box, c.size);
    s.shrinkToFit = true;
    s.minSize = c.floor;
    s.horizontalOverflow = c.overflow;
    mesh.Clear();
    const TextLayout layout = GenerateText(c.text, s, mesh);
    EXPECT_EQ(layout.wrapped, c.wrapped);
    EXPECT_EQ(layout.belowFloor, c.belowFloor);
    // Compares two truths, so a case fails both when the size changed unexpectedly and when it
    // should have changed but did not.
    EXPECT_EQ(layout.fontSizeUsed == c.size, c.sizeIsDesign) << layout.fontSizeUsed;
    EXPECT_LE(layout.fontSizeUsed, c.size) << "never grows";
    if (!c.belowFloor) {
      EXPECT_GE(layout.fontSizeUsed, c.floor);
    }
    EXPECT_EQ(layout.visibleLines, static_cast<int>(layout.lines.size())) << "everything shows";
    for (int v = 0; v < mesh.VertexCount(); ++v) {
      const Vector3 p = mesh.GetVertex(v).position;
      EXPECT_TRUE(p.x >= c.box.XMin() - 0.5f && p.x <= c.box.XMax() + 0.5f && p.y >= c.box.YMin() - 0.5f &&
                  p.y <= c.box.YMax() + 0.5f)
          << "a glyph leaves the box at " << p.x << ", " << p.y;
    }
    // Checks that shrinking did not go too far. It applies only to text that stayed on its own
    // lines, where the width is the limit; wrapped text could break differently one size up.
    if (!c.wrapped && !c.sizeIsDesign) {
      TextSettings bigger = s;
      bigger.shrinkToFit = false;
      bigger.horizontalOverflow = HorizontalWrapMode::Overflow;
      bigger.fontSize = layout.fontSizeUsed + 1;
      UIMesh scratch;
      GenerateText(c.text, bigger, scratch);
      // The start values lie far outside any real coordinate, so the first vertex replaces both.
      // The span from leftmost to rightmost vertex is the ink width, which does not depend on
      // alignment.
      float left = 1e9f, right = -1e9f;
      for (int v = 0; v < scratch.VertexCount(); ++v) {
        left = std::min(left, scratch.GetVertex(v).position.x);
        right = std::max(right, scratch.GetVertex(v).position.x);
      }
      // One size up fills the box but for the slack kept for rasterising (whole pixels each side).
      EXPECT_GT(right - left, c.box.width - 4.0f) << "the largest size that fits";
    }
  }
}

TEST_F(TextGeneratorTest, ShrinkToFitJudgesByInkSoAGlyphReachingPastItsAdvanceStaysInTheBox) {
  // 'j' hooks left of its pen and 'f' reaches right of its advance: a box exactly as wide as the
  // pen's run fits the advances but not the ink.
  for (const char* text : {"jaunt", "jiff", "fjord"}) {
    SCOPED_TRACE(text);
    // First pass: a box far wider than the word gives its preferred width at size 48 without any
    // shrinking. The second pass uses that width as the box, so only ink outside the advances can
    // force a smaller size.
    TextSettings measured = Settings({0, 0, 4000, 100}, 48);
    measured.horizontalOverflow = HorizontalWrapMode::Overflow;
    UIMesh scratch;
    const float pen = GenerateText(text, measured, scratch).preferredWidth;
    TextSettings s = Settings({0, 0, pen, 100}, 48);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.alignment = TextAnchor::MiddleCenter;
    s.shrinkToFit = true;
    // A floor of 24 leaves ample room below 48, so the small reduction needed never reaches it.
    s.minSize = 24;
    mesh.Clear();
    const TextLayout layout = GenerateText(text, s, mesh);
    EXPECT_LT(layout.fontSizeUsed, 48) << "shrinks a little";
    for (int v = 0; v < mesh.VertexCount(); ++v) {
      const float x = mesh.GetVertex(v).position.x;
      EXPECT_TRUE(x >= -0.5f && x <= pen + 0.5f) << "a glyph leaves the box at " << x << " of " << pen;
    }
  }
}

TEST_F(TextGeneratorTest, WhitespaceMakesNoQuadAndUnknownCharactersShowTheMissingGlyph) {
  // The space moves the pen but adds no quad, so three characters give two. The escaped character
  // in the next check has no glyph of its own and still draws one quad, while empty text draws
  // none.
  EXPECT_EQ(GenerateText("a b", Settings({0, 0, 400, 100}), mesh).quadCount, 2);
  mesh.Clear();
  EXPECT_EQ(GenerateText("\xEE\x80\x80", Settings({0, 0, 400, 100}), mesh).quadCount, 1);
  mesh.Clear();
  EXPECT_EQ(GenerateText("", Settings({0, 0, 400, 100}), mesh).quadCount, 0);
}

TEST_F(TextGeneratorTest, CanvasScaleRasterisesLargerButKeepsCanvasUnits) {
  TextSettings s = Settings({0, 0, 400, 100}, 20);
  GenerateText("A", s, mesh);
  const float width1 = mesh.Vertices()[1].position.x - mesh.Vertices()[0].position.x;
  UIMesh scaled;
  // Two pixels per unit make the font rasterise at 40 instead of 20, and the positions are scaled
  // back to canvas units. Widths may differ by up to a unit because glyph bounds are found at
  // another pixel size.
  s.pixelsPerUnit = 2.0f;
  GenerateText("A", s, scaled);
  const float width2 = scaled.Vertices()[1].position.x - scaled.Vertices()[0].position.x;
  EXPECT_NEAR(width1, width2, 1.0f);
  CharacterInfo info;
  EXPECT_TRUE(font().GetCharacterInfo(U'A', 40, info)) << "placed at 2 x 20 pixels per em";
}

TEST_F(TextGeneratorTest, WithoutAFontNothingIsWrittenAndAWarningSaysWhy) {
  LogCapture log;
  // Default settings carry no font, which must end in a warning and an untouched mesh rather than
  // a null access.
  TextSettings s;
  EXPECT_EQ(GenerateText("abc", s, mesh).quadCount, 0);
  EXPECT_EQ(mesh.VertexCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "font"));
}

}  // namespace
}  // namespace engine
