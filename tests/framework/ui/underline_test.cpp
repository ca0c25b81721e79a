/*
 * Attaches the underline effect to real labels and inspects the mesh that comes out. A label
 * builds its glyph quads, then the effect appends one more quad, stretched from the first glyph to
 * the last and textured with a single point of the font's "*" glyph. That makes the bar depend on
 * the font atlas, so the tests also cover atlas rebuilds and labels with no font. Vertex counts
 * taken before the effect is added serve as the baseline for those taken after.
 */
#include "framework/ui/underline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/test_font.h"
#include "tests/engine/ui/ui_test_context.h"

namespace framework::test {
namespace {

using engine::UIMesh;
using engine::UIVertex;
using engine::Vector2;

class UnderlineTest : public engine::test::UITest {
 protected:
  UnderlineTest() { canvas = &OverlayCanvas(); }

  // Passing false for withFont leaves the font unset, which the last test needs.
  engine::Text& Label(const std::string& content, bool withFont = true) {
    engine::GameObject& o = Box("Label", &canvas->GetTransform(), {0, 0}, {900, 300});
    auto* text = o.AddComponent<engine::Text>();
    if (withFont) text->SetFont(engine::test::ShippedFont());
    text->SetFontSize(40);
    text->SetText(content);
    return *text;
  }
  /// The label's glyph quads are its first vertices; the bar is the last quad.
  struct Bar {
    UIVertex topLeft, topRight, bottomRight, bottomLeft;
  };
  // Takes the last four vertices in the order top left, top right, bottom right, bottom left; with
  // 12 vertices these are 8 to 11. The mesh must hold at least one quad.
  static Bar BarOf(const UIMesh& mesh) {
    const int n = mesh.VertexCount();
    return {mesh.GetVertex(n - 4), mesh.GetVertex(n - 3), mesh.GetVertex(n - 2), mesh.GetVertex(n - 1)};
  }

  engine::Canvas* canvas = nullptr;
};

TEST_F(UnderlineTest, BarRunsUnderTheGlyphsByItsOffsetAndThickness) {
  // Offset 1 and thickness 2 are the component's defaults. Rows with those values leave the fields
  // untouched below, so the defaults themselves are tested.
  struct Case {
    const char* text;
    float offset, thickness;
  } const cases[] = {{"W", 1, 2}, {"Tap here", 1, 2}, {"Tap", 4, 0.5f}, {"two\nlines", 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Text& text = Label(c.text);
    const int glyphVertices = text.Mesh().VertexCount();
    auto* underline = text.Owner().AddComponent<Underline>();
    if (c.offset != 1) underline->LineOffset = c.offset;
    if (c.thickness != 2) underline->LineThickness = c.thickness;
    const UIMesh& mesh = text.Mesh();
    ASSERT_EQ(mesh.VertexCount(), glyphVertices + 4) << "one more quad";
    // Glyph quads use the same corner order as the bar, so index 3 is the first glyph's lower left
    // and glyphVertices - 2 the last glyph's lower right. For "W", with 4 vertices, these are 3
    // and 2.
    const UIVertex firstLowerLeft = mesh.GetVertex(3), lastLowerRight = mesh.GetVertex(glyphVertices - 2);
    // The mean of two lower corners. In "two\nlines" they sit on different lines, so the bar's
    // height is measured from midway between them.
    const float y = (firstLowerLeft.position.y + lastLowerRight.position.y) * 0.5f;
    const Bar bar = BarOf(mesh);
    EXPECT_EQ(bar.topLeft.position.x, firstLowerLeft.position.x);
    EXPECT_EQ(bar.bottomLeft.position.x, firstLowerLeft.position.x);
    EXPECT_EQ(bar.topRight.position.x, lastLowerRight.position.x);
    EXPECT_EQ(bar.bottomRight.position.x, lastLowerRight.position.x);
    EXPECT_FLOAT_EQ(bar.topLeft.position.y, y - c.offset);
    EXPECT_FLOAT_EQ(bar.topRight.position.y, y - c.offset);
    // The offset lowers the top edge and the thickness extends down from there: 4 and 0.5 put the
    // edges at y - 4 and y - 4.5.
    EXPECT_FLOAT_EQ(bar.bottomLeft.position.y, y - c.offset - c.thickness);
    EXPECT_FLOAT_EQ(bar.bottomRight.position.y, y - c.offset - c.thickness);
    EXPECT_EQ(bar.topLeft.position.z, 0.0f);
    EXPECT_LT(bar.topLeft.position.x, bar.topRight.position.x);
    // Removes the label and steps a frame before the next case adds its own to the same canvas.
    ctx.Rt().Destroy(&text.Owner());
    ctx.Step();
  }
}

TEST_F(UnderlineTest, BarSamplesTheMiddleOfTheStarGlyphInTheLabelsColour) {
  engine::Text& text = Label("Settings");
  auto* underline = text.Owner().AddComponent<Underline>();
  EXPECT_EQ(underline->UnderlineColor, engine::Color(0, 0, 0, 1)) << "black by default";
  underline->UnderlineColor = engine::Color(1, 0, 0, 0.5f);
  text.SetText("Settings!");  // rebuild with the new colour
  const UIMesh& mesh = text.Mesh();
  engine::CharacterInfo star;
  // The label's text has no "*", so the font holds that glyph at size 40 because the effect
  // requested it.
  ASSERT_TRUE(text.GetFont()->GetCharacterInfo(U'*', 40, star)) << "the effect asked the font to keep \"*\"";
  // The average of the four corners is the glyph's centre, and it holds however the glyph is
  // turned in the atlas.
  const Vector2 middle = (star.uvBottomLeft + star.uvBottomRight + star.uvTopLeft + star.uvTopRight) * 0.25f;
  EXPECT_EQ(underline->GetUnderlineCharUV(), middle);
  const Bar bar = BarOf(mesh);
  for (const UIVertex& v : {bar.topLeft, bar.topRight, bar.bottomRight, bar.bottomLeft}) {
    EXPECT_EQ(v.uv, middle);
    EXPECT_EQ(v.color, engine::Color32::From(engine::Color(1, 0, 0, 0.5f)));
  }
  // Guards the comparisons above, which would also pass if both sides were zero.
  EXPECT_GT(middle.x, 0.0f);
}

TEST_F(UnderlineTest, StarIsAskedForAgainWhenTheFontTextureIsRebuilt) {
  engine::Text& text = Label("Tap");
  auto* underline = text.Owner().AddComponent<Underline>();
  // Many new glyphs at a new size grow the atlas; every glyph moves, "*" must still be there.
  engine::Text& big = Label("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  big.SetFontSize(150);
  // Builds the big label's mesh now, so that its glyphs enter the atlas before the star is looked
  // up.
  big.Mesh();
  engine::CharacterInfo star;
  ASSERT_TRUE(text.GetFont()->GetCharacterInfo(U'*', 40, star));
  // Worked out after the atlas has changed, so a coordinate remembered from before would not
  // match.
  const Vector2 middle = (star.uvBottomLeft + star.uvBottomRight + star.uvTopLeft + star.uvTopRight) * 0.25f;
  EXPECT_EQ(BarOf(text.Mesh()).topLeft.uv, middle);
  EXPECT_EQ(underline->GetUnderlineCharUV(), middle);
}

TEST_F(UnderlineTest, NoBarWithoutAWholeGlyph) {
  engine::Text& text = Label("");
  text.Owner().AddComponent<Underline>();
  EXPECT_EQ(text.Mesh().VertexCount(), 0) << "an empty label gets no bar";

  auto* underline = Label("x").Owner().AddComponent<Underline>();
  // Capturing starts once the label exists, so the final check covers just the direct ModifyMesh
  // calls.
  engine::LogCapture log;
  // Too few vertices for one quad. Reading the corner at index 3 or at count - 2 would leave the
  // mesh, so the effect must return before touching it.
  for (int count : {1, 2, 3}) {
    UIMesh partial;
    for (int i = 0; i < count; ++i) {
      UIVertex v;
      v.position = {float(i), 0, 0};
      partial.AddVert(v);
    }
    underline->ModifyMesh(partial);
    EXPECT_EQ(partial.VertexCount(), count) << "left unchanged";
  }
  EXPECT_TRUE(log.Lines().empty()) << "no read past the vertices";
}

TEST_F(UnderlineTest, DisabledEffectAddsNothing) {
  engine::Text& text = Label("Tap");
  const int glyphVertices = text.Mesh().VertexCount();
  auto* underline = text.Owner().AddComponent<Underline>();
  EXPECT_EQ(text.Mesh().VertexCount(), glyphVertices + 4);
  // The text does not change here, yet the next Mesh() must already lack the bar.
  underline->SetEnabled(false);
  EXPECT_EQ(text.Mesh().VertexCount(), glyphVertices);
}

TEST_F(UnderlineTest, LabelWithoutAFontLosesTheEffect) {
  engine::LogCapture log;
  engine::Text& text = Label("Tap", false);
  text.Owner().AddComponent<Underline>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "Text.font is null"));
  // The removal is checked after a full frame, which leaves room for a destroy that takes effect
  // at the end of one.
  ctx.Step();
  EXPECT_EQ(text.Owner().GetComponent<Underline>(), nullptr);
}

}  // namespace
}  // namespace framework::test
