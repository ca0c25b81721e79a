/*
 * Checks conversions between screen, world and canvas positions, and pointer hits on a canvas
 * placed in the world. OverlayConversions uses an overlay canvas whose units are half a pixel and
 * moves a small probe rect around on it. WorldCanvas sets a scaled-down canvas before a camera, so
 * its tests turn world points into screen points first and then raycast or click there. It also
 * checks that the draw list stays in canvas units and carries its placement separately.
 */
#include "engine/ui/rect_utility.h"

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_test_context.h"

namespace engine::test {
namespace {

class OverlayConversions : public UITest {
 protected:
  OverlayConversions() {
    // Half of the 1080x1920 given to the canvas below, which makes one pixel two canvas units.
    Screen::Set(540, 960, 420);
    canvas = &OverlayCanvas("Common", 0, {1080, 1920});
    probe = &Rect("Probe", &canvas->GetTransform(), {.sizeDelta = {10, 10}}).GetTransform();
  }
  Canvas* canvas = nullptr;
  Transform* probe = nullptr;
};

TEST_F(OverlayConversions, ScreenAndCanvasPositionsRoundTrip) {
  // Offsets are taken from the screen centre (270, 480) and doubled: (320, 505) gives 50 * 2 = 100
  // and 25 * 2 = 50.
  const struct {
    Vector2 screen;
    Vector2 anchored;  // canvas units from the centre anchor
  } table[] = {{{270, 480}, {0, 0}}, {{320, 505}, {100, 50}}, {{0, 0}, {-540, -960}}, {{540, 960}, {540, 960}}};
  for (const auto& c : table) {
    RectUtility::SetWorldPosition(*probe, {c.screen.x, c.screen.y, 0});
    EXPECT_NEAR(probe->RectData()->anchoredPosition.x, c.anchored.x, 1e-3f);
    EXPECT_NEAR(probe->RectData()->anchoredPosition.y, c.anchored.y, 1e-3f);
    // Now the other way: set the canvas position and read the screen position back.
    probe->SetAnchoredPosition(c.anchored);
    EXPECT_NEAR(probe->Position().x, c.screen.x, 1e-3f) << "an overlay rect's world position is its screen position";
    EXPECT_NEAR(probe->Position().y, c.screen.y, 1e-3f);
  }
}

TEST_F(OverlayConversions, ScreenPointToLocalPointAndContainment) {
  probe->SetAnchoredPosition({100, 0});
  Vector2 local;
  // The probe's centre is at 270 + 100 / 2 = 320 on screen, so the point is (1, 2) pixels away.
  // The rect reaches 5 units to either side, so 2 and 4 are inside, while x = 330 is 20 units off
  // and outside.
  ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(*probe, {321, 482}, local));
  EXPECT_NEAR(local.x, 2, 1e-3f);  // one pixel is two canvas units here
  EXPECT_NEAR(local.y, 4, 1e-3f);
  EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(*probe, {321, 482}));
  EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(*probe, {330, 482}));
  GameObject& loose = ctx.Spawn("NoCanvas");
  loose.GetTransform().AddRect();
  // A rect with no canvas above it has nothing to convert through, so the call reports failure.
  EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(loose.GetTransform(), {0, 0}, local));
}

class WorldCanvas : public UITest {
 protected:
  WorldCanvas() {
    GameObject& cam = ctx.Spawn("Camera");
    // The raycasts take no camera argument; the tag is what marks this one as the main camera.
    cam.SetTag("MainCamera");
    camera = cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
    GameObject& c = ctx.Spawn("Knobs");
    canvas = c.AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    c.GetTransform().SetRectData({.sizeDelta = {200, 200}});
    // Shrinks 200 units to 2 world units: Back covers -1 to 1 on both axes, and Knob, 50 units to
    // the right, covers x from 0.4 to 0.6.
    c.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    back = Rect("Back", &c.GetTransform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}).AddComponent<Image>();
    knob = Rect("Knob", &c.GetTransform(), {.anchoredPosition = {50, 0}, .sizeDelta = {20, 20}}).AddComponent<Image>();
    // Runs a frame so that layout and draw lists are ready before a test body starts.
    ctx.Step();
  }
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  Image* back = nullptr;
  Image* knob = nullptr;
};

TEST_F(WorldCanvas, PointerIsCastThroughTheMainCamera) {
  const Vector3 knobScreen = camera->WorldToScreenPoint({0.5f, 0, 0});
  std::vector<RaycastResult> hits;
  ui.Events().RaycastAll({knobScreen.x, knobScreen.y}, hits);
  ASSERT_EQ(hits.size(), 2u);
  // Knob comes first because it is the later sibling; both images lie in the same plane.
  EXPECT_EQ(hits[0].graphic.Get(), knob);
  const Ray ray = camera->ScreenPointToRay({knobScreen.x, knobScreen.y});
  EXPECT_NEAR(hits[0].distance, Vector3::Distance(ray.origin, {0.5f, 0, 0}), 1e-3f) << "measured along the ray";
  EXPECT_NEAR(Vector3::Distance(hits[0].worldPosition, {0.5f, 0, 0}), 0.0f, 1e-4f);
  const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
  ui.Events().RaycastAll({centre.x, centre.y}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic.Get(), back);
  // Back ends at x = 1, so a point at 1.5 misses both images.
  const Vector3 outside = camera->WorldToScreenPoint({1.5f, 0, 0});
  ui.Events().RaycastAll({outside.x, outside.y}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(WorldCanvas, NoMainCameraMeansNoHits) {
  // The canvas and its images stay active, so the missing camera alone accounts for the empty
  // result.
  camera->Owner().SetActive(false);
  std::vector<RaycastResult> hits;
  ui.Events().RaycastAll({540, 960}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(WorldCanvas, DrawListIsInCanvasUnitsWithItsPlacement) {
  const UIDrawList& list = canvas->DrawList();
  EXPECT_EQ(list.space, RenderMode::WorldSpace);
  // Two quads of four vertices, Back first, so index 4 is Knob's upper-left corner at (50 - 10,
  // 10). Scaled by 0.01, its x becomes 0.4 in the world.
  ASSERT_EQ(list.vertices.size(), 8u);
  EXPECT_EQ(list.vertices[4].position, Vector3(40, 10, 0)) << "knob's upper-left in canvas units";
  EXPECT_NEAR(list.localToWorld.MultiplyPoint3x4(list.vertices[4].position).x, 0.4f, 1e-5f);
  // Moving the canvas changes only its placement, not the vertices.
  const uint64_t version = list.version;
  // The list is held by reference, so the checks below see the new placement: 1 + 10 * 0.01 = 1.1
  // for the same vertex.
  canvas->GetTransform().SetPosition({0, 1, 0});
  ctx.Step();
  EXPECT_EQ(ui.LastRebuild().meshesRebuilt, 0);
  EXPECT_EQ(ui.LastRebuild().canvasesRebuilt, 0);
  EXPECT_GT(list.version, version) << "the placement changed, so consumers copy the list again";
  EXPECT_NEAR(list.localToWorld.MultiplyPoint3x4(list.vertices[4].position).y, 1.1f, 1e-5f);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(WorldCanvas, PressOnAWorldKnobReachesItsButton) {
  auto* button = knob->Owner().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  const Vector3 at = camera->WorldToScreenPoint({0.5f, 0, 0});
  Click({at.x, at.y});
  EXPECT_EQ(clicks, 1);
  // Still on Back but a full world unit left of Knob's centre, so the click has a target that is
  // not the button.
  const Vector3 beside = camera->WorldToScreenPoint({-0.5f, 0, 0});
  Click({beside.x, beside.y});
  EXPECT_EQ(clicks, 1) << "the press landed on the background";
}

}  // namespace
}  // namespace engine::test
