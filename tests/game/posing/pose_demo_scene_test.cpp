// The pose demo scene (data/rig/pose_demo.json) loads whole and stands the character on its floor:
// five bound knobs, feet resting on the "Ground" layer, a pressed hand knob that follows the pointer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/camera.h"
#include "engine/core/scene_loader.h"
#include "game/posing/ik_control.h"
#include "game/posing/ik_handle_ui.h"
#include "tests/game/posing/character_rig_fixture.h"
#include "tests/support/run_test_context.h"
#include "tests/support/scripted_pointer.h"

namespace game::test {
namespace {

using engine::Vector3;

TEST(PoseDemoScene, LoadsAndPosesWithThePointer) {
  const auto data = UseRigData();

  engine::PointerFrame pointer;
  engine::test::RunTestContext ctx{{.group = RegisterGame,
                                    .runtime = {.screen = {.width = 540, .height = 960, .dpi = 320}},
                                    .pointer = engine::test::ScriptedPointer(pointer)}};
  engine::LoadError error;
  ASSERT_TRUE(engine::SceneLoader::LoadScene(ctx.Rt(), data / "rig" / "pose_demo.json", error)) << error.ToString();
  ctx.Step(2);

  std::vector<IKControl*> controls;
  ctx.Rt().FindObjectsOfType(controls);
  ASSERT_EQ(controls.size(), 5u);
  for (const IKControl* c : controls) EXPECT_EQ(c->handleUI->control.Get(), c) << c->Name();
  const engine::Transform* player = &ctx.Rt().Find("Player")->GetTransform();
  EXPECT_NEAR(player->Find("Knobs/HandleLegL")->Position().y, IKControl::kGroundLift, 2e-3f);

  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](Vector3 w) {
    const Vector3 s = camera->WorldToScreenPoint(w);
    return engine::Vector2{s.x, s.y};
  };
  const engine::Transform* hand = player->Find("Hips/Waist/Spine/Chest/ShoulderR/ElbowR/HandR");
  const Vector3 start = player->Find("Knobs/HandleArmR/Knob")->Position();
  const Vector3 goal = start + Vector3{0.15f, 0.35f, 0};
  pointer = {screen(start), true, true, false, false};
  ctx.Step();
  for (int i = 1; i <= 10; ++i) {
    pointer.position = screen(Vector3::Lerp(start, goal, i / 10.0f));
    ctx.Step();
  }
  pointer.held = false;
  pointer.up = true;
  ctx.Step();
  // Off by the solver's tolerance and the tilted camera's pointer plane: a hair of a knob's width.
  EXPECT_LT(Vector3::Distance(hand->Position(), goal), 0.005f);
  engine::Assets::Instance().Clear();
}

}  // namespace
}  // namespace game::test
