// The posing controls' class-wide state (the ground mask and probe, the knobs' camera) starts
// every run afresh.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/runtime.h"
#include "engine/setup/engine_setup.h"
#include "game/posing/ik_control.h"
#include "game/posing/ik_handle_ui.h"
#include "game/register_game.h"

namespace game {
namespace {

TEST(PosingRunEnd, ClassWideStateIsBackToItsDefaultsWhenTheRunEnds) {
  engine::EngineSetup::Register(RegisterGame);
  {
    engine::Runtime runtime;
    IKHandleUI::mainCamera = runtime.CreateObject("Camera").AddComponent<engine::Camera>();
    IKControl::groundMask = 0x40;
    IKControl::groundHit->found = true;
  }
  EXPECT_EQ(IKHandleUI::mainCamera->Get(), nullptr);
  EXPECT_EQ(IKControl::groundMask, 0u);
  EXPECT_FALSE(IKControl::groundHit->found);
}

}  // namespace
}  // namespace game
