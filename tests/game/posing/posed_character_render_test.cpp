// The character posed by dragging its knobs, rendered headless: every knob is drawn over the
// limbs and the torso (the world canvas is not hidden by the meshes), at the screen point of its
// limb's end. PRANKPOSE_WRITE_SCREENS=1 also saves the frame as docs/screens/posed_character.png.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/screen.h"
#include "engine/image/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_setup.h"
#include "engine/render/scene_renderer.h"
#include "tests/game/posing/character_rig_fixture.h"
#include "tests/support/source_path.h"

namespace game::test {
namespace {

using engine::Vector3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class PosedCharacterRender : public CharacterRigTest {
 protected:
  PosedCharacterRender() {
    engine::Screen::Set(kWidth, kHeight, 320);
    camera->GetTransform().SetPosition({0, 1.05f, -4.4f});
    camera->fieldOfView = 50;
    camera->backgroundColor = engine::Color::FromBytes(126, 200, 227);
    engine::GameObject& sun = ctx.Spawn("Sun");
    sun.GetTransform().SetRotation(engine::Quaternion::Euler(50, -30, 0));
    sun.AddComponent<engine::Light>();
    engine::GameObject& floor = ctx.Spawn("Floor");
    auto* filter = floor.AddComponent<engine::MeshFilter>();
    filter->shape = engine::PrimitiveShape::Plane;
    filter->size = {12, 1, 6};
    floor.AddComponent<engine::MeshRenderer>()->color = engine::Color::FromBytes(244, 226, 198);
  }
};

TEST_F(PosedCharacterRender, KnobsAreDrawnOverThePosedLimbsAtTheirEnds) {
  engine::Result<engine::RendererSetup> made =
      engine::CreateHeadlessRenderer({.width = kWidth, .height = kHeight}, true);
  if (made.HasError()) GTEST_SKIP() << "no headless GL here: " << made.GetError();
  const engine::RendererSetup setup = std::move(made).Get();
  engine::SceneRenderer renderer(ctx.Rt(), *setup.server);

  // A cheeky pose: one arm up, one reaching out, body leaning, a foot lifted.
  DragKnob("HandleArmL", {-0.25f, 0.95f, 0});
  DragKnob("HandleArmR", {0.35f, 0.3f, 0});
  DragKnob("HandleBody", {0.12f, -0.05f, 0});
  DragKnob("HandleLegR", {0.3f, 0.25f, 0});
  ctx.Step(2);

  engine::PixelImage frame;
  ASSERT_TRUE(setup.server->ReadPixels(frame));
  ASSERT_EQ(frame.width, kWidth);
  if (std::getenv("PRANKPOSE_WRITE_SCREENS")) {
    const auto dir = engine::test::SourcePath("docs/screens");
    std::filesystem::create_directories(dir);
    std::string error;
    const engine::Result<void> written = engine::WritePng(frame, (dir / "posed_character.png").string());
    EXPECT_FALSE(written.HasError()) << written.GetError();
  }
  for (const char* handle : {"HandleArmL", "HandleArmR", "HandleBody", "HandleLegL", "HandleLegR"}) {
    const engine::Vector2 at = ScreenOf(KnobOf(handle));
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < kWidth && at.y < kHeight) << handle;
    // The knob's centre is its white dot; just off it, its yellow ring.
    const uint8_t* dot = frame.Pixel(int(at.x), int(at.y));
    const uint8_t* ring = frame.Pixel(int(at.x) + 24, int(at.y));
    EXPECT_GT(dot[0] + dot[1] + dot[2], 3 * 225) << handle << " dot";
    EXPECT_GT(ring[0], 200) << handle << " ring";
    EXPECT_GT(ring[1], 160) << handle << " ring";
    EXPECT_LT(ring[2], 120) << handle << " ring";
  }
}

}  // namespace
}  // namespace game::test
