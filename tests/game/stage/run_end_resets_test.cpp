// The stage loop's class-wide state starts every run afresh: a second run in the same process
// (a test after a test, a restarted game) never sees the knobs, the flags or the camera of the
// last one.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/setup/engine_setup.h"
#include "game/register_game.h"
#include "game/stage/billboard.h"
#include "game/stage/main_scene.h"
#include "game/stage/stage_handle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_prank.h"

namespace game {
namespace {

class Knob final : public StageHandle {};

TEST(StageRunEnd, ClassWideStateIsBackToItsDefaultsWhenTheRunEnds) {
  engine::EngineSetup::Register(RegisterGame);
  {
    engine::Runtime runtime;
    engine::GameObject& o = runtime.CreateObject("Knob");
    StageManager::handelsUI->emplace_back(o.AddComponent<Knob>());
    Billboard::cameraTransform = &o.GetTransform();
    MainScene::stageNum = 3;
    MainScene::stageTotalNum = 9;
    MainScene::gameStart = true;
    MainScene::endGame = true;
    StagePrank::isClear = true;
  }
  EXPECT_TRUE(StageManager::handelsUI->empty());
  EXPECT_EQ(Billboard::cameraTransform->Get(), nullptr);
  EXPECT_EQ(MainScene::stageNum, 0);
  EXPECT_EQ(MainScene::stageTotalNum, 1);
  EXPECT_FALSE(MainScene::gameStart);
  EXPECT_FALSE(MainScene::endGame);
  EXPECT_FALSE(StagePrank::isClear);
}

}  // namespace
}  // namespace game
