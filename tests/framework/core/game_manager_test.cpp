/*
 * Runs the game manager through whole app launches on a controlled clock and store, and checks
 * what it leaves in the preferences, the sound state and the time scale. Most tests start it
 * through Launch, which creates the manager and steps once so that its start-up has run. Tests
 * that need child objects found at start-up build the hierarchy under an inactive root and
 * activate it last. Much of the manager's interface is static, so callbacks and the pause flag are
 * set on the class while one instance does the work.
 */
#include "framework/core/game_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/sound_manager.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

using engine::DateTime;
using PM = PreferencesManager;

// Holds the manager of the current run. The constructor supplies a release date of 2027-03-01,
// which the day counting and offline time fall back on when no access has been stored.
class GameManagerTest : public test::FrameworkTest {
 protected:
  GameManagerTest() { SpawnPublishManager(2027, 3, 1); }

  /// One launch of the app at `now`: the first is this test's run, each later one a new run that
  /// finds the store as the last left it; a fresh game manager is created and started.
  void Launch(DateTime now) {
    // A manager from an earlier launch marks this as a later run. The publish manager from the
    // constructor served the first run, so each relaunch spawns its own before the game manager
    // starts.
    if (manager) {
      Relaunch(now);
      SpawnPublishManager(2027, 3, 1);
    } else {
      SetNow(now);
    }
    engine::GameObject& root = ctx.Spawn("GameManager");
    manager = root.AddComponent<GameManager>();
    ctx.Step();
  }

  GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, ItAllowsQuitRequestsAndSwitchesRunningInTheBackgroundOff) {
  engine::Application& app = platform->application;
  ASSERT_TRUE(app.RunInBackground());
  // The handler installed here refuses to quit, so the later RequestQuit can succeed only if the
  // manager replaced or overrode it.
  app.SetWantsToQuit([] { return false; });
  Launch({2027, 3, 10, 9, 0});
  EXPECT_FALSE(app.RunInBackground()) << "the game holds still in the background";
  app.SetInForeground(false);
  EXPECT_TRUE(app.Suspended());
  app.SetInForeground(true);
  EXPECT_TRUE(app.RequestQuit()) << "the close button's request is allowed";
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(TraceOf("quit").size(), 1u) << "and ends the run as YES does";
}

TEST_F(GameManagerTest, DaysAreCountedByCalendarDate) {
  struct Launches {
    const char* name;
    std::vector<DateTime> at;
    int dayInRow;
    int days;
  };
  // Each row gives the launches in order, then the expected row of days and total of days. For the
  // skipped day, the 10th and 11th give 2 and 2, then the 13th restarts the row at 1 while the
  // total goes on to 3.
  const std::vector<Launches> cases = {
      {"first start after release", {{2027, 3, 10, 9, 0}}, 1, 1},
      {"first start the day after release", {{2027, 3, 2, 9, 0}}, 1, 1},
      {"first start on the release day, then the next day", {{2027, 3, 1, 9, 0}, {2027, 3, 2, 9, 0}}, 2, 2},
      {"twice on one day", {{2027, 3, 10, 9, 0}, {2027, 3, 10, 23, 0}}, 1, 1},
      {"three days in a row", {{2027, 3, 10, 9, 0}, {2027, 3, 11, 8, 0}, {2027, 3, 12, 22, 0}}, 3, 3},
      {"a skipped day resets the row", {{2027, 3, 10, 9, 0}, {2027, 3, 11, 9, 0}, {2027, 3, 13, 9, 0}}, 1, 3},
      {"late at night, then just after midnight", {{2027, 3, 10, 23, 59}, {2027, 3, 11, 0, 0}}, 2, 2},
      // A 24-hour window would not count this as the next day.
      {"yesterday at midnight, today late", {{2027, 3, 27, 0, 0}, {2027, 3, 28, 23, 0}}, 2, 2},
      {"across a year end", {{2027, 12, 31, 12, 0}, {2028, 1, 1, 12, 0}}, 2, 2},
  };
  for (const Launches& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager pointer survives from one case to the next, so later cases begin with a
    // relaunch. Emptying the store first is what makes that launch count as a first start.
    store->DeleteAll();
    for (const DateTime& at : c.at) Launch(at);
    EXPECT_EQ(PM::AccessDayInRowNum(), c.dayInRow);
    EXPECT_EQ(PM::AccessDayNum(), c.days);
    EXPECT_EQ(PM::LastAccessDateTime().Date(), c.at.back().Date());
  }
}

TEST_F(GameManagerTest, DayCountersStopAtTheTopOfTheirRange) {
  Launch({2027, 3, 10, 9, 0});
  // Both counters are planted at the maximum after a counted day, so the launch on the next date
  // tries to raise both and would overflow without a limit.
  engine::Prefs::SetInt("AccessDayNum", std::numeric_limits<int>::max());
  engine::Prefs::SetInt("AccessDayInRowNum", std::numeric_limits<int>::max());
  Launch({2027, 3, 11, 9, 0});
  EXPECT_EQ(PM::AccessDayNum(), std::numeric_limits<int>::max());
  EXPECT_EQ(PM::AccessDayInRowNum(), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, ANewDayClearsTheDailyRateFlagAndOfflineTimeIsTheSpanSinceTheLastAccess) {
  Launch({2027, 3, 10, 9, 30});
  // No access is stored before the first launch, so the span runs from 2027-03-01 00:00 to
  // 2027-03-10 09:30, which is 9 days, 9 hours and 30 minutes.
  EXPECT_EQ(PM::OfflineTime(), std::chrono::hours(9 * 24 + 9) + std::chrono::minutes(30))
      << "from the release date's midnight";
  EXPECT_FALSE(PM::TodayRateApp());
  // The default of -1 tells a flag written as 0 from a key that was never written.
  EXPECT_EQ(engine::Prefs::GetInt("TodayRateApp", -1), 0);
  PM::SetTodayRateApp(true);
  Launch({2027, 3, 10, 12, 0});
  // The first launch stored 09:30 as the last access, so noon gives 150 minutes.
  EXPECT_EQ(PM::OfflineTime(), std::chrono::minutes(150));
  EXPECT_TRUE(PM::TodayRateApp()) << "the same day keeps it";
  Launch({2027, 3, 11, 8, 0});
  EXPECT_FALSE(PM::TodayRateApp());
}

TEST_F(GameManagerTest, UpdateLastAccessMovesTheAccessEvenOnACountedDay) {
  Launch({2027, 3, 10, 9, 0});
  SetNow({2027, 3, 10, 18, 20});
  // The day was counted at 09:00. This call moves the stored time to 18:20 and must leave the day
  // total at 1.
  GameManager::UpdateLastAccessAndSendNotification();
  EXPECT_EQ(PM::LastAccessDateTime(), (DateTime{2027, 3, 10, 18, 20}));
  EXPECT_EQ(PM::AccessDayNum(), 1);
}

TEST_F(GameManagerTest, ASecondManagerStaysInactiveAndTheFirstKeepsItsState) {
  Launch({2027, 3, 10, 9, 0});
  // Pausing before the second manager appears makes a reset of the shared state visible: if the
  // duplicate ran the usual start-up, Pause could come back false.
  GameManager::SetPause(true);
  engine::GameObject& second = ctx.Spawn("GameManager2");
  second.AddComponent<GameManager>();
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_TRUE(GameManager::Pause());
  EXPECT_TRUE(manager->Owner().PersistsAcrossLoads());
}

TEST_F(GameManagerTest, PauseStopsGameTimeOnly) {
  Launch({2027, 3, 10, 9, 0});
  GameManager::SetPause(true);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  GameManager::SetPause(false);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameManagerTest, TheBackKeyGoesToTheDialogsFirstThenToTheGame) {
  SetNow({2027, 3, 10, 9, 0});
  engine::GameObject& root = ctx.Spawn("GameManager");
  // The root stays inactive while the common layer and the manager are added, so the manager finds
  // its UI child when it wakes on activation.
  root.SetActive(false);
  CommonLayer l = SpawnCommonLayer(&root.GetTransform());
  manager = root.AddComponent<GameManager>();
  root.SetActive(true);
  ASSERT_EQ(manager->commonUI.Get(), l.ui);

  bool back = false;
  platform->backKey.SetSource([&] { return back; });
  int gameBacks = 0;
  GameManager::BackButtonAction = [&] { ++gameBacks; };
  CommonUI::ShowCautionScreen("h", "b");
  // The key stays down for all three steps. The first press closes the caution dialog and goes no
  // further, the second reaches the game action, and the third finds no action.
  back = true;
  ctx.Step();
  EXPECT_FALSE(l.caution->Owner().ActiveSelf());
  EXPECT_EQ(gameBacks, 0) << "the dialog took the key";
  ctx.Step();
  EXPECT_EQ(gameBacks, 1);
  GameManager::BackButtonAction = nullptr;
  ctx.Step();  // no back action: ignored
  EXPECT_EQ(gameBacks, 1);
}

TEST_F(GameManagerTest, TheEndOfTheLogoEndsTheSilenceThenRunsTheGamesAction) {
  SetNow({2027, 3, 10, 9, 0});
  engine::GameObject& root = ctx.Spawn("GameManager");
  root.SetActive(false);
  engine::GameObject& soundObject = ctx.Spawn("SoundManager", &root.GetTransform());
  soundObject.AddComponent<SoundManager>();
  CommonLayer l = SpawnCommonLayer(&root.GetTransform());
  int existing = 0;
  // This callback is registered before the manager hooks into the logo, so it would be lost if the
  // manager replaced the list instead of adding to it.
  l.logo->DeactivateAction.Add([&] { ++existing; });
  manager = root.AddComponent<GameManager>();
  std::vector<bool> mutedAtEnd;
  // Sampling Mute inside the action checks the order: sound must be back before the game's own
  // code runs.
  GameManager::EndLogoScreenAction = [&] { mutedAtEnd.push_back(SoundManager::Mute()); };
  root.SetActive(true);
  // After 60 steps the logo still shows; by 130 in total it has ended, and the single recorded
  // entry shows that the action ran once.
  ctx.Step(60);
  EXPECT_TRUE(SoundManager::Mute()) << "silent while the logo shows";
  EXPECT_TRUE(mutedAtEnd.empty());
  ctx.Step(70);
  EXPECT_EQ(mutedAtEnd, (std::vector<bool>{false})) << "once, with the silence already over";
  EXPECT_EQ(existing, 1) << "callbacks already on the logo stay";
}

TEST_F(GameManagerTest, WithoutALogoTheStartUpEndsWhenTheManagerStarts) {
  SetNow({2027, 3, 10, 9, 0});
  engine::GameObject& root = ctx.Spawn("GameManager");
  root.SetActive(false);
  manager = root.AddComponent<GameManager>();
  // Created after the game manager, as a child later in the scene would be.
  ctx.Spawn("SoundManager", &root.GetTransform()).AddComponent<SoundManager>();
  int ends = 0;
  GameManager::EndLogoScreenAction = [&] { ++ends; };
  root.SetActive(true);
  // Activation alone must not end the start-up. The end comes with the first step, when the later
  // sound manager exists too and can be unmuted.
  EXPECT_EQ(ends, 0);
  ctx.Step();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(SoundManager::Mute()) << "the silence ends although the sound manager came later";
}

TEST_F(GameManagerTest, StaticRoutinesRunOnTheManagerAndOutliveTheirCaller) {
  Launch({2027, 3, 10, 9, 0});
  engine::GameObject& caller = ctx.Spawn("Screen");
  int steps = 0;
  // The counter is a parameter and not a capture because parameters are kept in the coroutine
  // frame, while captures live in the temporary lambda, which is gone before the routine resumes.
  GameManager::StartStaticRoutine([](int& counter) -> engine::Sequence {
    for (int i = 0; i < 3; ++i) {
      ++counter;
      co_await engine::NextFrame{};
    }
  }(steps));
  caller.SetActive(false);
  // Five steps are more than the three increments need, so the count also shows that the routine
  // ends by itself.
  ctx.Step(5);
  EXPECT_EQ(steps, 3);
  ctx.Rt().Destroy(&manager->Owner());
  ctx.Step();
  EXPECT_FALSE(GameManager::StartStaticRoutine([]() -> engine::Sequence { co_return; }()))
      << "no manager: the routine is dropped";
}

}  // namespace
}  // namespace framework
