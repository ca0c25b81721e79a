/*
 * Checks the meshes that Image and RawImage build, by vertex count, position and texture
 * coordinates. The fixture shows a 40x20 sprite, cut from a 100x50 texture, in a 200x200 box.
 * Tests change a setting and read Mesh() straight away, with no Step between, so a setter must
 * take effect by the next read.
 */
#include "engine/ui/image.h"

#include "engine/core/log.h"
#include "engine/ui/raw_image.h"
#include "ui_test_context.h"

namespace engine::test {
namespace {

class ImageTest : public UITest {
 protected:
  ImageTest() {
    Canvas& canvas = OverlayCanvas();
    texture = std::make_shared<Texture>(100, 50);
    sprite = std::make_shared<const Sprite>(Sprite{.name = "Frame", .texture = texture, .rect = {0, 0, 40, 20},
                                                   .border = {10, 5, 10, 5}});
    image = Box("Image", &canvas.GetTransform(), {0, 0}, {200, 200}).AddComponent<Image>();
    image->SetSprite(sprite);
  }
  std::shared_ptr<Texture> texture;
  SpritePtr sprite;
  Image* image = nullptr;
};

TEST_F(ImageTest, SimpleShowsTheSpriteRegion) {
  // A quad's vertices run clockwise from the upper left: 0 upper left, 1 upper right, 2 lower
  // right, 3 lower left. The sprite ends at 40/100 and 20/50 of the texture, hence 0.4 on both
  // axes.
  const UIMesh& m = image->Mesh();
  ASSERT_EQ(m.VertexCount(), 4);
  EXPECT_EQ(m.GetVertex(0).uv, Vector2(0, 0.4f));
  EXPECT_EQ(m.GetVertex(2).uv, Vector2(0.4f, 0));
  EXPECT_EQ(m.GetVertex(2).position, Vector3(200, 0, 0));
  EXPECT_EQ(image->MainTexture(), texture);
}

TEST_F(ImageTest, PreserveAspectCentresTheSpriteShape) {
  image->SetPreserveAspect(true);
  const UIMesh& m = image->Mesh();
  // A 2:1 sprite in a 200x200 rect: 200x100, centred vertically.
  EXPECT_EQ(m.GetVertex(0).position, Vector3(0, 150, 0));
  EXPECT_EQ(m.GetVertex(2).position, Vector3(200, 50, 0));
}

TEST_F(ImageTest, SlicedKeepsTheBordersAndStretchesTheMiddle) {
  image->SetType(ImageType::Sliced);
  const UIMesh& m = image->Mesh();
  ASSERT_EQ(m.VertexCount(), 9 * 4);
  // Lower-left patch: 10x5 canvas units showing the sprite's 10x5 corner pixels.
  EXPECT_EQ(m.GetVertex(2).position, Vector3(10, 0, 0));
  EXPECT_EQ(m.GetVertex(0).position, Vector3(0, 5, 0));
  // Borders of 10 and 5 pixels on a 100x50 texture both come to 0.1.
  EXPECT_EQ(m.GetVertex(2).uv, Vector2(0.1f, 0));
  EXPECT_EQ(m.GetVertex(0).uv, Vector2(0, 0.1f));
  // Drops the middle one of the nine patches and leaves the eight around it.
  image->SetFillCenter(false);
  EXPECT_EQ(image->Mesh().VertexCount(), 8 * 4);
}

TEST_F(ImageTest, FilledCutsFromItsOrigin) {
  image->SetType(ImageType::Filled);
  // Origin 0 fills from the left or the bottom, 1 from the right or the top. A quarter of 200 is
  // 50, so filling from the right starts at x = 150.
  const struct {
    FillMethod method;
    int origin;
    float amount;
    Vector3 lowerLeft, upperRight;
  } table[] = {
      {FillMethod::Horizontal, 0, 0.25f, {0, 0, 0}, {50, 200, 0}},
      {FillMethod::Horizontal, 1, 0.25f, {150, 0, 0}, {200, 200, 0}},
      {FillMethod::Vertical, 0, 0.5f, {0, 0, 0}, {200, 100, 0}},
      {FillMethod::Vertical, 1, 0.5f, {0, 100, 0}, {200, 200, 0}},
  };
  for (const auto& c : table) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    const UIMesh& m = image->Mesh();
    ASSERT_EQ(m.VertexCount(), 4);
    EXPECT_EQ(m.GetVertex(3).position, c.lowerLeft);
    EXPECT_EQ(m.GetVertex(1).position, c.upperRight);
  }
  // An empty fill must give no vertices at all, not a quad of zero width.
  image->SetFillAmount(0.0f);
  EXPECT_EQ(image->Mesh().VertexCount(), 0);
}

TEST_F(ImageTest, NativeSizeUsesTheSpritePixels) {
  image->SetNativeSize();
  // The size comes from the sprite's 40x20 rect, not from the 100x50 texture.
  EXPECT_EQ(image->GetTransform().RectData()->sizeDelta, Vector2(40, 20));
}

TEST_F(ImageTest, RawImageShowsItsUvRect) {
  auto* raw = image->Owner().AddComponent<RawImage>();
  raw->SetTexture(texture);
  raw->SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});
  const UIMesh& m = raw->Mesh();
  // The rect is x, y, width and height, so the top edge is at 0.5 + 0.5 = 1.
  EXPECT_EQ(m.GetVertex(0).uv, Vector2(0.5f, 1));
  EXPECT_EQ(m.GetVertex(3).uv, Vector2(0.5f, 0.5f));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(ImageTest, GraphicWithoutALayoutRectWarns) {
  // Must exist before the Image is added, since the warning is logged during that call.
  LogCapture log;
  ctx.Spawn("Plain").AddComponent<Image>();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "'Plain' has no layout rect"));
}

}  // namespace
}  // namespace engine::test
