#pragma once
// A headless stage for the posing tests: camera at z = -10 looking along +Z, a world-space canvas,
// a "Ground" box whose top is y = 0, and arms built from code: shoulder (the control's center),
// elbow and hand (IKControl, ChainSolver, LookAtSolver), a handle object on the canvas with its
// round knob under it, and a pole. A scripted pointer drives the UI event system.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/setup/run.h"
#include "engine/ui/ui_system.h"
#include "game/posing/ik_control.h"
#include "game/posing/ik_handle_ui.h"
#include "game/register_game.h"
#include "tests/support/run_test_context.h"
#include "tests/support/scripted_pointer.h"

namespace game::test {

/// Points closer than `tolerance`, with both printed when they are not.
inline ::testing::AssertionResult NearPoint(engine::Vector3 got, engine::Vector3 want, float tolerance) {
  if ((got - want).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x
                                       << ", " << want.y << ", " << want.z << ")";
}

struct ArmSpec {
  std::string name = "Arm";
  engine::Vector3 shoulder{0, 1, 0};  ///< world position of the center
  float bone = 0.4f;                  ///< each of the two bones, along +X
  float maxLength = 0.8f;
  float minLength = 0.0f;
  float uiPosRatio = 1.0f;
  bool withCenter = true;
  bool withPole = true;
  bool use = true;
};

struct Arm {
  engine::GameObject* shoulder = nullptr;
  engine::GameObject* elbow = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* handle = nullptr;
  engine::GameObject* knobObject = nullptr;
  engine::GameObject* pole = nullptr;
  engine::GameObject* lookTarget = nullptr;
  IKControl* control = nullptr;
  IKHandleUI* knob = nullptr;
  engine::ChainSolver* solver = nullptr;
  engine::LookAtSolver* look = nullptr;

  engine::Vector3 HandlePos() const { return handle->GetTransform().Position(); }
  engine::Vector3 HandPos() const { return hand->GetTransform().Position(); }
  engine::Vector3 KnobPos() const { return knobObject->GetTransform().Position(); }
};

class PosingTest : public ::testing::Test {
 protected:
  PosingTest() {
    engine::GameObject& cam = ctx.Spawn("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 1, -10});
    camera = cam.AddComponent<engine::Camera>();

    engine::GameObject& ground = ctx.Spawn("Ground");
    ground.SetLayer(engine::Layers::kGround);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>()->SetSize({40, 1, 4});

    stage = &ctx.Spawn("Stage");
    stage->SetActive(false);  // everything wakes together, as an instantiated stage does
    engine::GameObject& canvasObject = ctx.Spawn("Canvas", &stage->GetTransform());
    canvasObject.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvas = &canvasObject.GetTransform();
  }

  /// Builds one arm under the stage (it wakes with the stage in Wake).
  Arm& AddArm(const ArmSpec& armDef);

  /// Wakes the stage and runs its first frame (the controls start and bind their knobs).
  void Wake() {
    stage->SetActive(true);
    ctx.Step();
  }

  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  /// Pointer down over a world point this frame (the press lands in the frame's input phase).
  void Down(engine::Vector3 world) {
    pointer_ = {ScreenOf(world), true, true, false, false};
    ctx.Step();
  }
  void MoveTo(engine::Vector3 world) {
    pointer_.position = ScreenOf(world);
    ctx.Step();
  }
  void Up() {
    pointer_.down = false;
    pointer_.held = false;
    pointer_.up = true;
    ctx.Step();
  }

  engine::PointerFrame pointer_;
  engine::test::RunTestContext ctx{{.group = RegisterGame, .pointer = engine::test::ScriptedPointer(pointer_)}};
  engine::Camera* camera = nullptr;
  engine::GameObject* stage = nullptr;
  engine::Transform* canvas = nullptr;
  std::deque<Arm> arms;  // references stay valid as arms are added
};

}  // namespace game::test
