/*
 * Checks the Text component inside a running UI: its pixel size, its ties to the font's atlas and
 * its translated content. Label() makes a Text on a canvas whose scale is 2, and ctx.Step() runs a
 * frame in which changed labels rebuild their meshes. Most tests load their own font instead of
 * using ShippedFont(), whose single instance is shared by the whole test binary.
 */
#include "engine/ui/text.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/ui_system.h"
#include "test_font.h"
#include "ui_test_context.h"

namespace engine::test {
namespace {

class TextWidget : public UITest {
 protected:
  TextWidget() { canvas = &OverlayCanvas("C", 0, {540, 960}); }  // the 1080x1920 screen doubles it
  Text& Label(const std::string& text, FontPtr font) {
    Text* t = Box("Label", &canvas->GetTransform(), {0, 0}, {500, 100}).AddComponent<Text>();
    t->SetFont(std::move(font));
    t->SetText(text);
    return *t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(TextWidget, RasterisesAtTheCanvasScale) {
  auto font = Font::LoadFile(SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  Text& t = Label("Hi", font);
  t.SetFontSize(20);
  ctx.Step();
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(U'H', 40, info)) << "20 canvas units per em at 2 pixels per unit";
  // Only the rasterised glyph is doubled; the layout still reports the size in canvas units.
  EXPECT_EQ(t.Layout().fontSizeUsed, 20);
}

TEST_F(TextWidget, AtlasGrowthRebuildsEveryTextOfThatFont) {
  auto font = Font::LoadFile(SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  Text& first = Label("A", font);
  int told = 0;
  first.OnFontTextureChanged().Add([&] { ++told; });
  ctx.Step();
  // Taken after the first frame, so any later rise comes from the atlas change and not from the
  // label's first build.
  const uint64_t builds = first.RebuildCount();
  std::string many;
  // This adds the 94 characters from '!' to '~'. At size 60 on a canvas of scale 2 they are
  // rasterised at 120 pixels, enough to outgrow the atlas.
  for (char c = '!'; c <= '~'; ++c) many += c;
  Text& second = Label(many, font);
  second.SetFontSize(60);
  second.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  ctx.Step();
  EXPECT_GT(told, 0);
  EXPECT_GT(first.RebuildCount(), builds) << "its glyph moved, so its quads were made again";
  CharacterInfo a;
  // Looked up after the growth, so it holds the glyph's present place. The first label never set a
  // size; 28 is its default of 14 times the canvas scale.
  ASSERT_TRUE(font->GetCharacterInfo(U'A', 28, a));
  EXPECT_EQ(first.Mesh().GetVertex(0).uv, a.uvTopLeft) << "the quad samples the glyph's new place";
}

TEST_F(TextWidget, WithoutAFontDrawsNothing) {
  Text& t = Label("abc", nullptr);
  ctx.Step();
  EXPECT_EQ(t.Mesh().VertexCount(), 0);
  EXPECT_EQ(t.MainTexture(), nullptr);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(TextWidget, DestroyedTextNoLongerListensToItsFont) {
  auto font = Font::LoadFile(SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  Text& gone = Label("A", font);
  ctx.Step();
  ctx.Rt().Destroy(&gone.Owner());
  // A frame passes between Destroy and the atlas growth, so the label is gone by the time
  // listeners are called.
  ctx.Step();
  // Growing the atlas now calls every listener; a stale one would reach freed memory.
  std::u32string many;
  // 350 characters at size 90 are requested from the font directly, so the growth needs no other
  // label.
  for (char32_t c = 0x21; c < 0x17F; ++c) many.push_back(c);
  font->RequestCharacters(many, 90);
  Text& other = Label("B", font);
  ctx.Step();
  EXPECT_GT(other.Mesh().VertexCount(), 0);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(TextWidget, ALabelWithAKeyShowsTheCatalogsTextAndFollowsItsChanges) {
  auto font = Font::LoadFile(SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  std::string language = "en";
  // The lambda reads language by reference. Changing that variable alone tells no label anything;
  // calling SetLookup again is what makes them ask anew.
  auto lookup = [&](std::string_view key) -> std::optional<std::string> {
    if (key != "greeting") return std::nullopt;
    return language == "en" ? "Hello" : "Hallo";
  };
  Text& keyed = Label("designer's text", font);
  keyed.SetKey("greeting");
  Text& unknown = Label("kept", font);
  unknown.SetKey("nothing.here");
  Text& plain = Label("plain", font);
  ctx.Step();
  EXPECT_EQ(keyed.GetText(), "designer's text") << "without a lookup a label keeps its own text";

  ui.Texts().SetLookup(lookup);
  EXPECT_EQ(keyed.GetText(), "Hello");
  EXPECT_EQ(unknown.GetText(), "kept") << "a key the catalog does not have keeps the label's text";
  EXPECT_EQ(plain.GetText(), "plain");

  // While the label is inactive the new lookup leaves its text alone. Activating it fetches the
  // text at once, before any Step, but the mesh is rebuilt only in the following frame, which is
  // why the count is taken in between.
  keyed.Owner().SetActive(false);
  language = "de";
  ui.Texts().SetLookup(lookup);
  EXPECT_EQ(keyed.GetText(), "Hello") << "a hidden label is not rebuilt for nothing";
  keyed.Owner().SetActive(true);
  EXPECT_EQ(keyed.GetText(), "Hallo") << "but catches up when it shows";
  const uint64_t builds = keyed.RebuildCount();
  ctx.Step();
  EXPECT_GT(keyed.RebuildCount(), builds) << "and its glyphs are made anew";

  language = "en";
  ui.Texts().SetLookup(lookup);
  EXPECT_EQ(keyed.GetText(), "Hello") << "a shown label follows at once";
  Text& late = Label("", font);
  late.SetKey("greeting");
  EXPECT_EQ(late.GetText(), "Hello") << "a key set on a shown label takes its text at once";
}

}  // namespace
}  // namespace engine::test
