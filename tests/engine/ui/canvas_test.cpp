/*
 * Follows UI layout from the screen size to the draw lists handed out by the UI system. The first
 * tests check that the scaler sizes a canvas to cover the screen and that nested anchors, pivots
 * and insets end on the right pixels. The rebuild tests start from a settled scene, change one
 * thing, step a frame and read LastRebuild to see how much work it caused. The others read the
 * vertices, batches and colours of a draw list, and the order in which the lists of several
 * canvases come back.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "test_font.h"
#include "ui_test_context.h"

namespace engine::test {
namespace {

class CanvasTest : public UITest {};

TEST_F(CanvasTest, ScalerMatchSetsCanvasSizeAtEveryScreen) {
  const struct {
    int w, h;
    float match;
    Vector2 canvasSize;
  } table[] = {
      {1080, 1920, 0.0f, {1080, 1920}},
      {1080, 1920, 1.0f, {1080, 1920}},
      {540, 960, 0.5f, {1080, 1920}},
      {1080, 2220, 0.0f, {1080, 2220}},
      {1080, 2220, 1.0f, {1080 * 1920.0f / 2220, 1920}},
      {1536, 2048, 0.0f, {1080, 2048 * 1080.0f / 1536}},
      {1536, 2048, 1.0f, {1536 * 1920.0f / 2048, 1920}},
      {1536, 2048, 0.5f, {1536 / std::sqrt(1536.0f / 1080 * 2048.0f / 1920), 2048 / std::sqrt(1536.0f / 1080 * 2048.0f / 1920)}},
  };
  // The expected size is the screen divided by the scale. For 1080x2220 at match 1 the scale is
  // 2220 / 1920, so the width is about 934 units and the height 1920; match 0.5 takes the square
  // root of the product of both ratios.
  for (const auto& c : table) {
    Screen::Set(c.w, c.h, 420);
    Canvas& canvas = OverlayCanvas("C", 0, {1080, 1920}, c.match);
    ctx.Step();
    // Qualified because the fixture has a helper called Rect, which would hide the type here.
    const engine::Rect r = canvas.GetTransform().ComputedRect();
    EXPECT_NEAR(r.width, c.canvasSize.x, 0.05f) << c.w << "x" << c.h << " match " << c.match;
    EXPECT_NEAR(r.height, c.canvasSize.y, 0.05f) << c.w << "x" << c.h << " match " << c.match;
    // The canvas covers the screen exactly: its corners are the screen's corners in pixels.
    const Vector3 lowerLeft = canvas.GetTransform().TransformPoint({r.XMin(), r.YMin(), 0});
    const Vector3 upperRight = canvas.GetTransform().TransformPoint({r.XMax(), r.YMax(), 0});
    EXPECT_NEAR(lowerLeft.x, 0, 0.05f);
    EXPECT_NEAR(lowerLeft.y, 0, 0.05f);
    EXPECT_NEAR(upperRight.x, c.w, 0.05f);
    EXPECT_NEAR(upperRight.y, c.h, 0.05f);
    // The old canvas is removed before the next row sets another screen size and makes its own.
    ctx.Rt().Destroy(&canvas.Owner());
    ctx.Step();
  }
}

TEST_F(CanvasTest, NestedRectsLandOnScreenPixels) {
  Screen::Set(540, 960, 420);  // half the reference: one canvas unit is half a pixel
  Canvas& canvas = OverlayCanvas("C", 0, {1080, 1920});
  // Stretched over the canvas but 100 units narrower and 200 lower, the panel is 980x1720 units.
  // At half a pixel per unit it covers pixels 25 to 515 across and 50 to 910 up, the frame for the
  // expected rects below.
  GameObject& panel = Rect("Panel", &canvas.GetTransform(),
                           {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .sizeDelta = {-100, -200}});
  const struct {
    const char* name;
    RectTransformData data;
    // Measured from the screen's lower-left corner. The centred row: 100x50 units are 50x25 pixels
    // around (270, 480), so it starts at (245, 467.5).
    engine::Rect screen;  // expected, pixels
  } table[] = {
      {"centred 100x50", {.sizeDelta = {100, 50}}, {245, 467.5f, 50, 25}},
      {"lower-left corner", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .sizeDelta = {20, 20}},
       {25, 50, 10, 10}},
      {"upper-right, pivot top-right, moved in", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1},
       .anchoredPosition = {-10, -10}, .sizeDelta = {40, 40}}, {490, 885, 20, 20}},
      {"stretched with insets", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {5, 0},
       .sizeDelta = {-20, -40}}, {32.5f, 60, 480, 840}},
      {"stretched across only", {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0.5f, 0},
       .sizeDelta = {0, 30}}, {25, 480, 490, 15}},
  };
  for (const auto& c : table) {
    GameObject& child = Rect(c.name, &panel.GetTransform(), c.data);
    const Transform& t = child.GetTransform();
    // No step comes between making the child and reading its corners, so the layout has to be
    // right without waiting for a frame.
    const engine::Rect r = t.ComputedRect();
    const Vector3 a = t.TransformPoint({r.XMin(), r.YMin(), 0});
    const Vector3 b = t.TransformPoint({r.XMax(), r.YMax(), 0});
    EXPECT_NEAR(a.x, c.screen.XMin(), 1e-3f) << c.name;
    EXPECT_NEAR(a.y, c.screen.YMin(), 1e-3f) << c.name;
    EXPECT_NEAR(b.x, c.screen.XMax(), 1e-3f) << c.name;
    EXPECT_NEAR(b.y, c.screen.YMax(), 1e-3f) << c.name;
  }
}

class RebuildTest : public UITest {
 protected:
  RebuildTest() {
    canvas = &OverlayCanvas();
    for (int i = 0; i < 3; ++i) {
      // Spaced 100 apart and 80 wide, so the images do not overlap.
      images[i] = Box("Image" + std::to_string(i), &canvas->GetTransform(), {float(i) * 100, 0}, {80, 80}).AddComponent<Image>();
    }
    label = Box("Label", &canvas->GetTransform(), {0, 200}, {400, 100}).AddComponent<Text>();
    label->SetFont(ShippedFont());
    label->SetText("Hello");
    // Takes the first build of every mesh here, so that the tests count only the rebuilds they
    // cause.
    ctx.Step();
  }
  Canvas* canvas = nullptr;
  Image* images[3] = {};
  Text* label = nullptr;
};

TEST_F(RebuildTest, FrameWithoutChangesRebuildsNothing) {
  ctx.Step();
  EXPECT_EQ(ui.LastRebuild().meshesRebuilt, 0);
  EXPECT_EQ(ui.LastRebuild().canvasesRebuilt, 0);
  // The version stands for the list's content: if it moved in idle frames, the list would look
  // changed when it is not.
  const uint64_t version = canvas->DrawList().version;
  ctx.Step(3);
  EXPECT_EQ(canvas->DrawList().version, version);
}

TEST_F(RebuildTest, OnlyWhatChangedIsRebuilt) {
  const struct {
    const char* name;
    std::function<void()> change;
    int meshes;
  } table[] = {
      {"text change rebuilds that text", [&] { label->SetText("World"); }, 1},
      {"colour change rebuilds that image", [&] { images[1]->SetColor(Color::Red()); }, 1},
      {"moving reuses the mesh", [&] { images[2]->GetTransform().SetAnchoredPosition({300, 10}); }, 0},
      {"resizing rebuilds the mesh", [&] { images[0]->GetTransform().SetSizeDelta({90, 90}); }, 1},
      {"tint reuses the mesh", [&] { images[0]->SetTint(Color::Gray()); }, 0},
      {"hiding one reuses the others", [&] { images[1]->Owner().SetActive(false); }, 0},
  };
  // Rows build on each other in one scene, so the step at the end of each must settle it or the
  // next count would include leftover work.
  for (const auto& c : table) {
    c.change();
    ctx.Step();
    EXPECT_EQ(ui.LastRebuild().meshesRebuilt, c.meshes) << c.name;
    // The canvas counts as rebuilt even when no mesh does: its draw list is put together again
    // from the meshes it kept.
    EXPECT_EQ(ui.LastRebuild().canvasesRebuilt, 1) << c.name;
    ctx.Step();
    EXPECT_EQ(ui.LastRebuild().canvasesRebuilt, 0) << c.name << ": settles after one frame";
  }
}

TEST_F(RebuildTest, OverlayVerticesAreScreenPixelsBatchedPerTexture) {
  const UIDrawList& list = canvas->DrawList();
  ASSERT_EQ(list.space, RenderMode::ScreenSpaceOverlay);
  // Three untextured images share one batch; the text samples the font atlas.
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[0].texture, nullptr);
  // Each image is one quad of 6 indices, so three make 18; the five letters of "Hello" make 30 in
  // the next batch.
  EXPECT_EQ(list.batches[0].indexCount, 18u);
  EXPECT_EQ(list.batches[1].texture, ShippedFont()->AtlasTexture());
  EXPECT_EQ(list.batches[1].indexCount, 5u * 6);
  // The second image spans pixels 100..180 from the lower-left corner of the 1080x1920 screen.
  EXPECT_EQ(list.vertices[4].position, Vector3(100, 80, 0));
  // With four vertices to a quad, 4 to 7 belong to the second image. Vertices 4 and 6 are its
  // opposite corners, upper left and lower right.
  EXPECT_EQ(list.vertices[6].position, Vector3(180, 0, 0));
}

TEST_F(RebuildTest, OpacityGroupsMultiplyDownTheTree) {
  auto* outer = canvas->Owner().AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  GameObject& inner = Box("Inner", &canvas->GetTransform(), {0, 500}, {10, 10});
  inner.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // Made last under the last child, so its vertices close the list and back() reads them.
  Box("Dot", &inner.GetTransform(), {0, 0}, {10, 10}).AddComponent<Image>();
  ctx.Step();
  const UIDrawList& list = canvas->DrawList();
  // Alpha is rounded to a byte: 255 x 0.5 = 127.5 gives 128, and 255 x 0.25 = 63.75 gives 64.
  EXPECT_EQ(list.vertices.front().color.a, 128) << "first image under the outer group only";
  EXPECT_EQ(list.vertices.back().color.a, 64) << "0.5 x 0.5";
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(CanvasTest, DrawListsPutWorldCanvasesFirstThenOverlaysByOrder) {
  Canvas& high = OverlayCanvas("High", 3);
  Canvas& low = OverlayCanvas("Low", -2);
  GameObject& w = ctx.Spawn("World");
  Canvas* world = w.AddComponent<Canvas>();
  world->renderMode = RenderMode::WorldSpace;
  Canvas& hidden = OverlayCanvas("Hidden", 9);
  // An inactive canvas hands out no list, so three are expected from four canvases, although this
  // one has the highest order.
  hidden.Owner().SetActive(false);
  ctx.Step();
  const std::vector<const UIDrawList*> lists = ui.DrawLists();
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0], &world->DrawList());
  EXPECT_EQ(lists[1], &low.DrawList());
  EXPECT_EQ(lists[2], &high.DrawList());
  EXPECT_EQ(lists[2]->sortingOrder, 3);
  // Below Low's -2, so High now comes before it, yet still after the world canvas at index 0.
  high.sortingOrder = -5;
  ctx.Step();
  EXPECT_EQ(high.DrawList().sortingOrder, -5) << "a new order reaches the list without a rebuild";
  EXPECT_EQ(ui.LastRebuild().canvasesRebuilt, 0);
  // Asked for again because the vector above is a copy that keeps the earlier order.
  EXPECT_EQ(ui.DrawLists()[1], &high.DrawList());
}

}  // namespace
}  // namespace engine::test
