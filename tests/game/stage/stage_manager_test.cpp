/*
 * Checks the class-wide knob list, handelsUI, over a stage's life: loading fills it with sized but
 * hidden knobs, the start of play shows them, and moving to the next stage replaces it. Each
 * played test adds its stages before BuildAndLoad, and looks at the list before StartPlay changes
 * what is visible.
 */
#include "game/stage/stage_manager.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace game::test {
namespace {

class StageManagerTest : public StageTest {};

TEST_F(StageManagerTest, StartRegistersActiveKnobsInHierarchyOrderSizesAndHidesThem) {
  // Knob0 to Knob2 are the active ones; the one hidden in the data is Knob3.
  AddStage({.knobs = 3, .hiddenKnobs = 1, .handleSize = 1.5f});
  BuildAndLoad();
  ASSERT_EQ(StageManager::handelsUI->size(), 3u) << "a knob hidden in the data is not registered";
  for (size_t i = 0; i < 3; ++i) {
    StageHandle* knob = StageManager::handelsUI[i].Get();
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->Name(), "Knob" + std::to_string(i));
    EXPECT_EQ(knob->GetTransform().LocalScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_FALSE(knob->Owner().ActiveSelf());
  }
  StartPlay();
  for (auto& knob : StageManager::handelsUI) EXPECT_TRUE(knob->Owner().ActiveSelf());
  // Knob3 is not in the list, so it has to be found by name under the stage.
  EXPECT_FALSE(scene->currentStage->GetTransform().Find("Knob3")->Owner().ActiveSelf())
      << "the start sequence shows only registered knobs";
}

TEST_F(StageManagerTest, EachStageStartReplacesTheListAndOldKnobsReadAsNone) {
  AddStage({.name = "a", .knobs = 2});
  AddStage({.name = "b", .knobs = 1});
  BuildAndLoad();
  // A copy, because the next stage replaces the shared list and the old references are still
  // needed at the end.
  const std::vector<engine::Ref<StageHandle>> firstList = *StageManager::handelsUI;
  ASSERT_EQ(firstList.size(), 2u);
  StartPlay();
  scene->WinGame();
  Click(completeScreen->nextButton.Get());
  ctx.Step(2);
  EXPECT_EQ(StageManager::handelsUI->size(), 1u);
  // The size alone would not tell which stage the remaining knob belongs to.
  EXPECT_EQ(StageManager::handelsUI[0]->Owner().GetTransform().Parent()->Owner().Name(), "b(Clone)");
  for (auto& old : firstList) EXPECT_EQ(old.Get(), nullptr);
}

TEST_F(StageManagerTest, DefaultHandleSizeIsOne) {
  StageManager defaults;
  EXPECT_FLOAT_EQ(defaults.handleSize, 1.0f);
}

}  // namespace
}  // namespace game::test
