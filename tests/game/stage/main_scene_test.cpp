/*
 * Drives the stage controller through whole rounds: load a stage, start, win or lose, press next,
 * load again. Progress lives in two stored values, a zero-based stage index that wraps around the
 * list and a running number that keeps rising; wins write them and losses do not. Tests must fill
 * the store and the stage list before the scene is built, because loading reads both. Results are
 * checked through the visible screens, the static game flags, the store and the trace of events.
 * Loading takes effect one frame after it is asked for, hence the steps after each press of next.
 */
#include "game/stage/main_scene.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/particle_system.h"
#include "framework/core/game_manager.h"
#include "framework/ui/logo_screen.h"

#include "stage_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

class MainSceneTest : public StageTest {};

TEST_F(MainSceneTest, FirstLaunchLoadsStageZeroAtTheOriginWithRunningNumberOne) {
  AddStage({.name = "stages/a.json", .targets = {{1, 2, 0}}});
  AddStage({.name = "stages/b.json"});
  BuildAndLoad();
  EXPECT_EQ(MainScene::stageNum, 0);
  EXPECT_EQ(MainScene::stageTotalNum, 1);
  ASSERT_NE(scene->currentStage.Get(), nullptr);
  EXPECT_EQ(scene->currentStage->Name(), "stages/a.json(Clone)");
  EXPECT_EQ(scene->currentStage->GetTransform().Position(), Vector3{});
  EXPECT_EQ(scene->currentStage->GetTransform().Parent(), nullptr);
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 1");
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  // Loading falls back to index 0 and number 1 without writing them, so the store stays untouched
  // until there is progress to keep.
  EXPECT_FALSE(store.HasKey("StageNum"));
  EXPECT_FALSE(store.HasKey("StageTotalNum"));
}

// The framework's start-up logo, shown until the test hides it.
framework::LogoScreen& ShowLogo(engine::test::RuntimeDriver& ctx) {
  auto* logo = ctx.Spawn("LogoScreen").AddComponent<framework::LogoScreen>();
  // Far longer than the frames this file steps, so the logo cannot end by itself and the test
  // decides when it does.
  logo->showTime = 60.0f;
  return *logo;
}

TEST_F(MainSceneTest, TheStartScreenWaitsForTheLogosEnd) {
  framework::LogoScreen& logo = ShowLogo(ctx);
  BuildAndLoad();
  EXPECT_FALSE(mainScreen->Owner().ActiveSelf()) << "the start screen does not show over the logo";
  // With the logo up, the controller leaves the start screen to this action, which is run by hand
  // below.
  ASSERT_TRUE(framework::GameManager::EndLogoScreenAction);
  logo.Hide();
  framework::GameManager::EndLogoScreenAction();  // as the game manager runs it when the logo has gone
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MainSceneTest, TheLogosEndAfterTheControllerHasGoneCallsNothing) {
  framework::LogoScreen& logo = ShowLogo(ctx);
  BuildAndLoad();
  // Destruction is carried out at the end of a frame, so the object is really gone only after the
  // step below.
  ctx.Rt().Destroy(&scene->Owner());
  ctx.Step();  // the controller is freed; the game manager's action still holds what it set
  logo.Hide();
  // The action outlives the controller that set it, so it has to notice that its owner is gone and
  // do nothing; using the freed controller here would crash.
  framework::GameManager::EndLogoScreenAction();
  EXPECT_FALSE(mainScreen->Owner().ActiveSelf()) << "no start screen from a gone scene";
}

TEST_F(MainSceneTest, CreationAddsToWhatTheScreenActionsAlreadyHold) {
  std::vector<std::string> calls;
  // The callbacks are attached before the controller wires its own. If the controller assigned its
  // handlers instead of adding them, these would be lost and the counts below would be 1, not 2.
  BuildScene([&] {
    mainScreen->startGame.Add([&] { calls.push_back("startGame"); });
    failScreen->loadMap.Add([&](const engine::Action<>&) { calls.push_back("fail.loadMap"); });
    failScreen->sceneInit.Add([&] { calls.push_back("fail.sceneInit"); });
    completeScreen->loadMap.Add([&](const engine::Action<>&) { calls.push_back("complete.loadMap"); });
    completeScreen->sceneInit.Add([&] { calls.push_back("complete.sceneInit"); });
  });
  EXPECT_EQ(mainScreen->startGame.Count(), 2u);
  for (ResultScreen* screen : {static_cast<ResultScreen*>(failScreen), static_cast<ResultScreen*>(completeScreen)}) {
    EXPECT_EQ(screen->loadMap.Count(), 2u);
    EXPECT_EQ(screen->sceneInit.Count(), 2u);
  }
  ctx.Step(2);
  mainScreen->StartGame();
  // Exactly one entry: the start press reaches its own action and none of the result screens'
  // ones.
  EXPECT_EQ(calls, (std::vector<std::string>{"startGame"}));
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  EXPECT_TRUE(MainScene::gameStart) << "the controller's own start still runs after the earlier callback";
}

TEST_F(MainSceneTest, StoredProgressIsResumed) {
  AddStage({.name = "a"});
  AddStage({.name = "b"});
  AddStage({.name = "c"});
  store.SetInt("StageNum", 2);
  store.SetInt("StageTotalNum", 7);
  BuildAndLoad();
  EXPECT_EQ(MainScene::stageNum, 2);
  EXPECT_EQ(MainScene::stageTotalNum, 7);
  // The two values are used separately: index 2 picks the third stage, "c", while the label shows
  // the running number 7.
  EXPECT_EQ(scene->currentStage->Name(), "c(Clone)");
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 7");
}

class MainSceneStoredIndexTest : public MainSceneTest, public ::testing::WithParamInterface<int> {};

// An index that no longer fits the list must not be used to pick a stage; the controller warns and
// plays stage 0.
TEST_P(MainSceneStoredIndexTest, StoredIndexOutsideTheStageListFallsBackToTheFirstStage) {
  AddStage({.name = "a"});
  AddStage({.name = "b"});
  store.SetInt("StageNum", GetParam());
  engine::LogCapture log;
  BuildAndLoad();
  EXPECT_EQ(MainScene::stageNum, 0);
  EXPECT_EQ(scene->currentStage->Name(), "a(Clone)");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "outside the 2 stages"));
  // The bad value stays in the store. None of the tested values is 0, so a removed key would show
  // up here as the default.
  EXPECT_EQ(store.GetInt("StageNum", 0), GetParam()) << "nothing is stored until a win";
}

// One past the end of the two stages, far past it, and below zero.
INSTANTIATE_TEST_SUITE_P(Indices, MainSceneStoredIndexTest, ::testing::Values(2, 9, -1));

TEST_F(MainSceneTest, LoadDestroysTheOldStageAndInitsOneFrameLater) {
  AddStage({.name = "a", .targets = {{0, 0, 0}}});
  BuildAndLoad();
  StartPlay();
  scene->LoseGame();
  // A Ref reads as null once its object is destroyed, so it can be asked safely about the old
  // stage later on.
  const engine::Ref<engine::GameObject> old = scene->currentStage;
  ASSERT_NE(old.Get(), nullptr);
  // Drops the events of the first load, so the stage_loaded checks below see only the reload.
  trace.clear();

  const engine::Result<engine::Vector2> next = ResolveInputTarget("button:next");
  ASSERT_FALSE(next.HasError()) << next.GetError();
  Tap(next.Get());  // the click frame: the old stage goes at its end, the new one stands at the origin
  EXPECT_EQ(old.Get(), nullptr) << "removed at the end of the click frame";
  engine::GameObject* fresh = scene->currentStage.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetTransform().Position(), Vector3{});
  std::vector<engine::GameObject*> targets;
  // Looked up by tag across the whole scene: a lingering old stage would add a second target here
  // and spoil the target count that the init takes.
  ctx.Rt().FindAllWithTag("TargetPoint", targets);
  EXPECT_EQ(targets.size(), 1u) << "only the new stage's target is left";
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, true, false})) << "screens wait for the init";
  EXPECT_TRUE(Events("stage_loaded").empty());

  // The wait lets the old stage disappear before the new one is initialised and its screens and
  // trace are set up.
  ctx.Step();  // one frame later the init runs
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(Events("stage_loaded").size(), 1u);
  EXPECT_EQ(scene->currentStage.Get(), fresh);
}

TEST_F(MainSceneTest, StartShowsThePlayScreenAfterATenthOfASecond) {
  AddStage({.knobs = 2});
  BuildAndLoad();
  ASSERT_EQ(StageManager::handelsUI->size(), 2u);
  Click(mainScreen->StartButton.Get());
  const int delayFrames = FramesFor(MainScene::kStartDelay);  // 6 frames of 1/60 s
  // Five of the six delay frames pass with nothing changed, neither the screens nor the flag nor
  // the knobs; two more carry it over the end of the delay.
  ctx.Step(delayFrames - 1);
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(MainScene::gameStart);
  EXPECT_FALSE(StageManager::handelsUI[0]->Owner().ActiveSelf());
  ctx.Step(2);
  EXPECT_EQ(Screens(), (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(MainScene::gameStart);
  for (auto& knob : StageManager::handelsUI) EXPECT_TRUE(knob->Owner().ActiveSelf());
  EXPECT_EQ(Events("game_started").size(), 1u);
}

TEST_F(MainSceneTest, PressingStartAgainDuringTheDelayStillStartsOnce) {
  BuildAndLoad();
  Click(mainScreen->StartButton.Get());
  // The second press falls halfway through the delay of 6 frames. The 20 frames that follow would
  // also cover a delay begun by that press, so a second start would be counted.
  ctx.Step(3);
  Click(mainScreen->StartButton.Get());
  ctx.Step(20);
  EXPECT_EQ(Events("game_started").size(), 1u);
  EXPECT_TRUE(MainScene::gameStart);
}

// A list length, the index the win starts from and the index expected in the store afterwards.
struct WinCase {
  int stages;
  int from;
  int storedIndex;
};

class MainSceneWinTest : public MainSceneTest, public ::testing::WithParamInterface<WinCase> {};

// The expected index is (from + 1) modulo the number of stages: with three stages 1 gives 2 and 2
// gives 0, and a single stage stays at 0. The running number goes from 5 to 6 whether or not the
// index wraps.
TEST_P(MainSceneWinTest, WinStoresTheAdvancedWrappedIndexAndRaisesTheTotal) {
  const WinCase c = GetParam();
  for (int i = 0; i < c.stages; ++i) AddStage({.name = "s" + std::to_string(i)});
  store.SetInt("StageNum", c.from);
  store.SetInt("StageTotalNum", 5);
  BuildAndLoad();
  StartPlay();
  scene->WinGame();
  EXPECT_EQ(MainScene::stageNum, c.storedIndex);
  EXPECT_EQ(store.GetInt("StageNum", -1), c.storedIndex);
  EXPECT_EQ(store.GetInt("StageTotalNum", -1), 6);
  EXPECT_TRUE(MainScene::endGame);
  EXPECT_TRUE(mainCamera->victoryEffect->ActiveSelf());
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, false, true}));

  Click(completeScreen->nextButton.Get());
  ctx.Step(2);
  // The next load takes the index that the win stored, so the spawned stage and the label both
  // follow from it.
  EXPECT_EQ(scene->currentStage->Name(), "s" + std::to_string(c.storedIndex) + "(Clone)");
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 6");
  EXPECT_FALSE(MainScene::endGame);
}

INSTANTIATE_TEST_SUITE_P(Stages, MainSceneWinTest,
                         ::testing::Values(WinCase{3, 0, 1}, WinCase{3, 1, 2}, WinCase{3, 2, 0}, WinCase{1, 0, 0}));

TEST_F(MainSceneTest, ARunningNumberAtTheTopOfItsRangeStaysThere) {
  AddStage({.name = "a"});
  // One more would overflow a signed int, which is undefined behaviour, so the win has to leave
  // the number where it is.
  store.SetInt("StageTotalNum", std::numeric_limits<int>::max());
  BuildAndLoad();
  StartPlay();
  scene->WinGame();
  EXPECT_EQ(store.GetInt("StageTotalNum", -1), std::numeric_limits<int>::max());
  EXPECT_EQ(MainScene::stageTotalNum, std::numeric_limits<int>::max());
}

TEST_F(MainSceneTest, ThreeWinsOnTwoStagesWrapWhileTheTotalKeepsRising) {
  AddStage({.name = "a"});
  AddStage({.name = "b"});
  BuildAndLoad();
  // Starting at 0 on two stages, the wins store 1, 0 and 1 again, while the number goes 2, 3, 4.
  const std::vector<int> indices{1, 0, 1};
  for (int round = 0; round < 3; ++round) {
    StartPlay();
    scene->WinGame();
    EXPECT_EQ(store.GetInt("StageNum", -1), indices[static_cast<size_t>(round)]);
    EXPECT_EQ(store.GetInt("StageTotalNum", -1), round + 2);
    Click(completeScreen->nextButton.Get());
    ctx.Step(2);
  }
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 4");
}

TEST_F(MainSceneTest, EveryWinPlaysTheVictoryEffectAgain) {
  AddStage({.name = "a"});
  AddStage({.name = "b"});
  BuildScene();
  // The emitter sits below the victory effect and plays when it wakes, so it bursts only when the
  // effect goes from inactive to active. An effect left on after the first round would give no
  // confetti in the second.
  auto* confetti = ctx.Spawn("Confetti", &mainCamera->victoryEffect->GetTransform()).AddComponent<engine::ParticleSystem>();
  confetti->playOnAwake = true;
  confetti->burstCount = 20;
  // Half a second is 30 frames at 1/60 s, so the 60 frames stepped in each round outlast the
  // burst.
  confetti->lifetime = {0.5f, 0.5f};
  ctx.Step(2);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    StartPlay();
    ctx.Step(60);  // the last burst has played out
    EXPECT_FALSE(confetti->Emitter().HasLiveParticles());
    scene->WinGame();
    ctx.Step();
    EXPECT_TRUE(confetti->Emitter().HasLiveParticles()) << "the win shows confetti";
    Click(completeScreen->nextButton.Get());
    ctx.Step(2);
  }
}

TEST_F(MainSceneTest, LossStoresNothingAndNextReloadsTheSameStageWithFlagsCleared) {
  AddStage({.name = "a"});
  AddStage({.name = "b"});
  store.SetInt("StageNum", 1);
  BuildAndLoad();
  StartPlay();
  // Set by hand so that the reset done by next can be seen.
  StagePrank::isClear = true;
  scene->LoseGame();
  EXPECT_TRUE(MainScene::endGame);
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, true, false}));
  // Still the value stored before the load; a loss neither advances the index nor creates the
  // running number.
  EXPECT_EQ(store.GetInt("StageNum", -1), 1);
  EXPECT_FALSE(store.HasKey("StageTotalNum"));

  Click(failScreen->nextButton.Get());
  // The flags are already cleared by the click itself, before the steps in which the reloaded
  // stage is initialised.
  EXPECT_FALSE(MainScene::endGame);
  EXPECT_FALSE(MainScene::gameStart);
  EXPECT_FALSE(StagePrank::isClear);
  ctx.Step(2);
  EXPECT_EQ(scene->currentStage->Name(), "b(Clone)");
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 1");
}

struct ResultPair {
  const char* name;
  bool firstWin;
  bool secondWin;
};

class MainSceneSecondResultTest : public MainSceneTest, public ::testing::WithParamInterface<ResultPair> {};

// The first result ends the round, and a later one must be ignored, whether it agrees or not.
// Otherwise two wins would skip a stage and a win after a loss would store progress.
TEST_P(MainSceneSecondResultTest, ASecondResultChangesNothing) {
  const ResultPair c = GetParam();
  AddStage({.name = "a"});
  AddStage({.name = "b"});
  BuildAndLoad();
  StartPlay();
  auto result = [&](bool win) { win ? scene->WinGame() : scene->LoseGame(); };
  result(c.firstWin);
  // A snapshot after the first result; the second is compared against it, so the test need not
  // know what each kind of result does.
  const std::vector<bool> screens = Screens();
  const int index = MainScene::stageNum;
  const int total = MainScene::stageTotalNum;
  const size_t pending = store.PendingCount();
  const size_t events = trace.size();
  result(c.secondWin);
  EXPECT_EQ(Screens(), screens);
  EXPECT_EQ(MainScene::stageNum, index);
  EXPECT_EQ(MainScene::stageTotalNum, total);
  EXPECT_EQ(store.PendingCount(), pending);
  // Store writes are traced as well, so an equal length also rules out writing the same values
  // again.
  EXPECT_EQ(trace.size(), events);
}

INSTANTIATE_TEST_SUITE_P(Pairs, MainSceneSecondResultTest,
                         ::testing::Values(ResultPair{"WinWin", true, true}, ResultPair{"WinLose", true, false},
                                           ResultPair{"LoseWin", false, true}, ResultPair{"LoseLose", false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Compares the whole trace of a win, so a changed order fails as well as an added or dropped
// event. With the store written first, the new progress is already in place when the screen
// appears.
TEST_F(MainSceneTest, ProgressIsStoredBeforeTheCompleteScreenShows) {
  BuildAndLoad();
  StartPlay();
  trace.clear();
  scene->WinGame();
  std::vector<std::string> lines;
  for (const TraceLine& l : trace) lines.push_back(l.event + " " + l.fields);
  // The index is 0 again because the single stage wraps onto itself, and the win event reports the
  // number after it was raised from 1 to 2.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"(pref_set "key":"StageNum","value":0)",
                       R"(pref_set "key":"StageTotalNum","value":2)",
                       R"(win "index":0,"total":2)",
                       R"(vibrate "ms":30)",
                       R"(screen "name":"PlayScreen","shown":false)",
                       R"(screen "name":"CompleteScreen","shown":true)",
                       // The shown screen counts the day's win for the rating, on the run's clock.
                       R"(pref_set "key":"TodayWinDate","value":20270310)",
                       R"(pref_set "key":"TodayWinNum","value":1)",
                   }));
}

TEST_F(MainSceneTest, WinWithoutAMainCameraComponentWarnsAndStillEnds) {
  BuildAndLoad();
  // The controller finds the camera by its tag, so removing the tag hides the component although
  // it still exists. InitScene has to run again to repeat the lookup, as the first load had
  // already found it.
  mainCamera->Owner().SetTag("Untagged");
  scene->InitScene();
  EXPECT_EQ(scene->mainCamera.Get(), nullptr);
  engine::LogCapture log;
  scene->WinGame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "no victory effect"));
  // The effect is only decoration: without it the round still ends and the progress is still
  // stored.
  EXPECT_TRUE(MainScene::endGame);
  EXPECT_EQ(store.GetInt("StageTotalNum", -1), 2);
}

TEST_F(MainSceneTest, StageLoadedTraceNamesTheStageItsKnobsAndTargets) {
  AddStage({.name = "stages/a.json", .targets = {{0, 0, 0}, {1, 2, 3}}, .knobs = 1});
  BuildAndLoad();
  auto loaded = Events("stage_loaded");
  ASSERT_EQ(loaded.size(), 1u);
  const std::string& f = loaded[0]->fields;
  EXPECT_NE(f.find(R"("index":0,"total":1,"template":"stages/a.json")"), std::string::npos) << f;
  EXPECT_NE(f.find(R"("knobs":[{"index":0,"screen":[)"), std::string::npos) << f;
  // A target that counts where it stands has its own place as its goal.
  EXPECT_NE(f.find(R"("targets":[{"index":0,"screen":[540,960],"world":[0,0,0],"goal":{"screen":[540,960],"world":[0,0,0]}},{"index":1,)"),
            std::string::npos)
      << f;
  EXPECT_NE(f.find(R"("world":[1,2,3],"goal":{"screen":[)"), std::string::npos) << f;
  EXPECT_NE(f.find(R"(],"world":[1,2,3]}})"), std::string::npos) << f;
}

// The controller is put together by hand so that its stage list stays empty. It is created
// inactive because the UI has to be assigned before it wakes, and the log capture must exist by
// then to catch the warning.
TEST_F(MainSceneTest, NoStagesWarnsInsteadOfCrashing) {
  BuildCamera();
  BuildUI();
  engine::GameObject& controller = ctx.Spawn("Controller");
  controller.SetActive(false);
  scene = controller.AddComponent<MainScene>();
  scene->mainUI = mainUI;
  engine::LogCapture log;
  controller.SetActive(true);
  ctx.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "has no stages"));
  EXPECT_EQ(scene->currentStage.Get(), nullptr);
  // The start screen still comes up although no stage was spawned.
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MainSceneTest, VictoryEffectSetAcitveSwitchesTheEffect) {
  BuildScene();
  // The last step switches the effect on for a second time, so it has to work more than once.
  for (bool active : {true, false, true}) {
    mainCamera->VictoryEffectSetAcitve(active);
    EXPECT_EQ(mainCamera->victoryEffect->ActiveSelf(), active);
  }
  mainCamera->victoryEffect = nullptr;
  engine::LogCapture log;
  mainCamera->VictoryEffectSetAcitve(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "has no victoryEffect"));
}

}  // namespace
}  // namespace game::test
