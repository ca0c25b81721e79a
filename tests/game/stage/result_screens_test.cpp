/*
 * Checks how presses on the start, fail and complete screens reach the callbacks added to them. A
 * result screen's next button invokes loadMap with sceneInit as its argument, so the
 * initialisation runs when the loadMap handler invokes it. On the start screen, the button and
 * StartGame run the same startGame list.
 */
#include <gtest/gtest.h>

#include "game/stage/complete_screen.h"
#include "game/stage/fail_screen.h"
#include "game/stage/main_screen.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

class ResultScreensTest : public StageTest {};

TEST_F(ResultScreensTest, PressesWithEmptyActionsAreIgnored) {
  BuildUI();
  for (engine::Component* screen : {static_cast<engine::Component*>(mainScreen), static_cast<engine::Component*>(failScreen),
                                    static_cast<engine::Component*>(completeScreen)})
    screen->Owner().SetActive(true);
  Click(mainScreen->StartButton.Get());
  Click(failScreen->nextButton.Get());
  Click(completeScreen->nextButton.Get());
  failScreen->sceneInit.Add([] { FAIL() << "sceneInit runs only through loadMap"; });
  Click(failScreen->nextButton.Get());
}

TEST_F(ResultScreensTest, NextHandsSceneInitToLoadMapOnEveryPress) {
  BuildUI();
  for (ResultScreen* screen : {static_cast<ResultScreen*>(failScreen), static_cast<ResultScreen*>(completeScreen)}) {
    screen->Owner().SetActive(true);
    int loads = 0;
    int inits = 0;
    screen->sceneInit.Add([&] { ++inits; });
    screen->loadMap.Add([&](const engine::Action<>& init) {
      ++loads;
      // The argument is the screen's own sceneInit; without this call loads would reach 2 while
      // inits stayed at 0.
      init.Invoke();
    });
    Click(screen->nextButton.Get());
    Click(screen->nextButton.Get());
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(inits, 2);
  }
}

TEST_F(ResultScreensTest, StartButtonAndStartGameBothInvokeEveryStartCallbackInOrder) {
  BuildUI();
  mainScreen->Owner().SetActive(true);
  std::vector<int> calls;
  mainScreen->startGame.Add([&] { calls.push_back(1); });
  mainScreen->startGame.Add([&] { calls.push_back(2); });
  Click(mainScreen->StartButton.Get());
  mainScreen->StartGame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(ResultScreensTest, AScreenWithoutItsButtonWarnsWhenCreated) {
  engine::GameObject& o = ctx.Spawn("Broken");
  // Kept inactive while the component is added, so the missing button is noticed on activation,
  // when the log capture is already listening.
  o.SetActive(false);
  o.AddComponent<FailScreen>();
  engine::LogCapture log;
  o.SetActive(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "has no nextButton"));
}

}  // namespace
}  // namespace game::test
