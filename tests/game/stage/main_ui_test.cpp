/*
 * Checks the object that switches between the four screens of a game: main, play, fail and
 * complete. A table test runs each operation from the opposite state and compares both the final
 * visibility and the order of the traced changes. Two further tests cover the preparation of the
 * hidden play screen by Init, and a screen reference that is null. The UI can be built without a
 * stage; only the preparation test needs one, as it counts targets.
 */
#include "game/stage/main_ui.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace game::test {
namespace {

// One row of the table. The operation is a plain function pointer, which works because the lambdas
// in the table capture nothing.
struct SwitchCase {
  const char* name;
  void (*op)(MainUI&);
  std::vector<bool> shown;  ///< main, play, fail, complete
};

class MainUITest : public StageTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MainUITest, EachOperationShowsItsOneScreenSwitchingInTheOrderMainPlayFailComplete) {
  const SwitchCase c = GetParam();
  BuildUI();
  // Start from the opposite of the wanted state, so every screen changes and is traced.
  std::vector<engine::GameObject*> screens{&mainScreen->Owner(), &playScreen->Owner(), &failScreen->Owner(),
                                           &completeScreen->Owner()};
  for (size_t i = 0; i < screens.size(); ++i) screens[i]->SetActive(!c.shown[i]);
  // Flipping the screens above is traced too, so the trace is emptied to leave just the changes
  // made by the operation.
  trace.clear();
  c.op(*mainUI);
  EXPECT_EQ(Screens(), c.shown);
  std::vector<std::string> order;
  // The fields begin with the screen's name and then its state, so cutting at the first comma
  // leaves the name alone and the comparison is about order only.
  for (const TraceLine* l : Events("screen")) order.push_back(l->fields.substr(0, l->fields.find(',')));
  EXPECT_EQ(order, (std::vector<std::string>{R"("name":"MainScreen")", R"("name":"PlayScreen")",
                                             R"("name":"FailScreen")", R"("name":"CompleteScreen")"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MainUITest,
    ::testing::Values(SwitchCase{"Init", [](MainUI& u) { u.Init(); }, {true, false, false, false}},
                      SwitchCase{"StartGame", [](MainUI& u) { u.StartGame(); }, {false, true, false, false}},
                      SwitchCase{"WinGame", [](MainUI& u) { u.WinGame(); }, {false, false, false, true}},
                      SwitchCase{"LoseGame", [](MainUI& u) { u.LoseGame(); }, {false, false, true, false}}),
    [](const auto& param) { return std::string(param.param.name); });

class MainUIScreensTest : public StageTest {};

TEST_F(MainUIScreensTest, InitPreparesThePlayScreenWhileItIsHidden) {
  AddStage({.targets = {{0, 0, 0}}});
  BuildAndLoad();
  // Leftovers of an earlier round, planted so that a reset can be seen.
  playScreen->prankStarted = true;
  playScreen->collisionCount = 3;
  mainUI->Init();
  // The screen stays hidden, so its reset cannot depend on being activated; the target count of 1
  // comes from the loaded stage.
  EXPECT_FALSE(playScreen->Owner().ActiveSelf());
  EXPECT_FALSE(playScreen->prankStarted);
  EXPECT_EQ(playScreen->collisionCount, 0);
  EXPECT_EQ(playScreen->targetCount, 1);
}

TEST_F(MainUIScreensTest, AMissingScreenIsNamedInAWarningAndTheOthersStillSwitch) {
  BuildUI();
  // The null screen is third in the switching order. StartGame has to hide it, so the gap is met
  // and reported, and the play screen must be showing all the same.
  mainUI->failScreen = nullptr;
  engine::LogCapture log;
  mainUI->StartGame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "has no FailScreen"));
  EXPECT_TRUE(playScreen->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game::test
