/*
 * Drives the play screen through a stage's posing phase. Init places pooled markers over the
 * targets, touches recolour them, and the prank button weighs collisionCount against the number of
 * targets, hides the posing aids and hands over to the object tagged "Ani". Once prankStarted is
 * set, marker colours and positions stay as they were. The tests set collisionCount by hand where
 * they need a pose, and they load the stage before indexing targetPoints, which is filled by
 * loading.
 */
#include "game/stage/play_screen.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

/// Records StartAni calls and what the screen looked like at that moment.
class RecordingPrank final : public StagePrank {
 public:
  static inline int started = 0;
  static inline bool sawPrankStarted = false;
  PlayScreen* screen = nullptr;
  void StartAni() override {
    ++started;
    sawPrankStarted = screen && screen->prankStarted;
  }
};

class PlayScreenTest : public StageTest {
 protected:
  // The counters are static and outlive a fixture. Without this reset a press in one test would
  // carry over to the next, and started could read 2 where 1 is expected.
  PlayScreenTest() {
    RecordingPrank::started = 0;
    RecordingPrank::sawPrankStarted = false;
  }
  // Counts by ActiveSelf, a marker's own switch, so the result does not depend on whether the
  // screen above it is active.
  int ShownMarkers() const {
    int shown = 0;
    for (auto& m : playScreen->answerPoints) shown += m->Owner().ActiveSelf() ? 1 : 0;
    return shown;
  }
  engine::Color MarkerColor(int i) const { return playScreen->answerPointImages[static_cast<size_t>(i)]->GetColor(); }
  /// Replaces the placeholder prank of the loaded stage with a recording one.
  void UseRecordingPrank() {
    engine::GameObject* ani = ctx.Rt().FindWithTag("Ani");
    ASSERT_NE(ani, nullptr);
    // The tag lookup must find the recorder and not the placeholder, so the old object gives up
    // its tag before the new one takes it. The recorder also needs its screen pointer: left null,
    // sawPrankStarted would stay false whatever the order of events.
    ani->SetTag("Untagged");
    engine::GameObject& other = ctx.Spawn("RecordingPrank");
    other.SetTag("Ani");
    other.AddComponent<RecordingPrank>()->screen = playScreen;
  }
};

TEST_F(PlayScreenTest, CreationFillsAPoolOfFourHiddenMarkersUnderTheScreen) {
  BuildScene();
  ASSERT_EQ(playScreen->answerPoints.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    engine::Transform* marker = playScreen->answerPoints[i].Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Parent(), &playScreen->GetTransform());
    EXPECT_FALSE(marker->Owner().ActiveSelf());
    // The two lists run in parallel: the same index means the same object in both, which
    // MarkerColor relies on.
    EXPECT_EQ(playScreen->answerPointImages[i].Get(), marker->Owner().GetComponent<engine::Image>());
  }
  EXPECT_TRUE(playScreen->prankButton->onClick.ListenerCount() >= 1);
}

// shownMarkers is the smaller of targets and the pool of four: five targets show four markers,
// while targetCount still says five.
struct TargetCase {
  int targets;
  int shownMarkers;
};

class PlayScreenTargetsTest : public PlayScreenTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(PlayScreenTargetsTest, InitShowsOneRedMarkerPerTargetUpToThePool) {
  const TargetCase c = GetParam();
  StageSpec stageDef;
  // Sets the targets one unit apart from x = -2, so five of them stand at -2, -1, 0, 1 and 2 and
  // no two share a place.
  for (int j = 0; j < c.targets; ++j) stageDef.targets.push_back({static_cast<float>(j) - 2.0f, 1.0f, 0.0f});
  AddStage(stageDef);
  BuildAndLoad();
  EXPECT_EQ(playScreen->targetCount, c.targets);
  EXPECT_EQ(playScreen->targetPoints.size(), static_cast<size_t>(c.targets));
  EXPECT_EQ(ShownMarkers(), c.shownMarkers);
  for (int i = 0; i < c.shownMarkers; ++i) EXPECT_EQ(MarkerColor(i), PlayScreen::kNotTouchedColor);
  EXPECT_EQ(playScreen->collisionCount, 0);
  EXPECT_FALSE(playScreen->prankStarted);
  EXPECT_TRUE(playScreen->prankButton->Owner().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayScreenTargetsTest,
                         ::testing::Values(TargetCase{0, 0}, TargetCase{2, 2}, TargetCase{4, 4}, TargetCase{5, 4}));

TEST_F(PlayScreenTest, MarkerColoursAreTheByteValuesOverTwoFiftyFive) {
  const engine::Color red = PlayScreen::kNotTouchedColor;
  const engine::Color green = PlayScreen::kTouchedColor;
  // Channels are fractions, so they are scaled back to bytes for the comparison: 38 / 255 is about
  // 0.149. EXPECT_FLOAT_EQ leaves room for the rounding on the way there and back.
  EXPECT_FLOAT_EQ(red.r * 255.0f, 255.0f);
  EXPECT_FLOAT_EQ(red.g * 255.0f, 1.0f);
  EXPECT_FLOAT_EQ(red.b * 255.0f, 38.0f);
  EXPECT_FLOAT_EQ(red.a * 255.0f, 150.0f);
  EXPECT_FLOAT_EQ(green.r * 255.0f, 9.0f);
  EXPECT_FLOAT_EQ(green.g * 255.0f, 250.0f);
  EXPECT_FLOAT_EQ(green.b * 255.0f, 8.0f);
  EXPECT_FLOAT_EQ(green.a * 255.0f, 150.0f);
}

TEST_F(PlayScreenTest, MarkersSitOverTheirTargetsAsTheCameraSeesThem) {
  // The second target is off the origin by different amounts on x and y, so a swapped or flipped
  // axis would put its marker away from the expected pixel.
  AddStage({.targets = {{0, 0, 0}, {2, -3, 0}}});
  BuildAndLoad();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (size_t j = 0; j < 2; ++j) {
    const Vector3 expected = camera->WorldToScreenPoint(playScreen->targetPoints[j]->Position());
    const Vector3 marker = playScreen->answerPoints[j]->Position();  // overlay canvas: pixels
    EXPECT_NEAR(marker.x, expected.x, 0.01f);
    EXPECT_NEAR(marker.y, expected.y, 0.01f);
  }
}

TEST_F(PlayScreenTest, WithoutAMainCameraMarkersGoToTheCanvasOrigin) {
  AddStage({.targets = {{2, 2, 0}}});
  BuildScene();
  // The camera goes off after the scene is built but before the frames that place the markers, so
  // there is no main camera to project with.
  engine::Camera::Main()->Owner().SetActive(false);
  ctx.Step(2);
  EXPECT_EQ(playScreen->answerPoints[0]->RectData()->anchoredPosition, (engine::Vector2{0, 0}));
}

TEST_F(PlayScreenTest, SetAnswerPointColorRecolorsOnlyItsTargetsMarkerUntilThePrankStarts) {
  AddStage({.targets = {{0, 0, 0}, {1, 0, 0}}});
  BuildAndLoad();
  engine::Transform& first = *playScreen->targetPoints[0];
  engine::Transform& second = *playScreen->targetPoints[1];

  playScreen->SetAnswerPointColor(second, true);
  EXPECT_EQ(MarkerColor(0), PlayScreen::kNotTouchedColor);
  EXPECT_EQ(MarkerColor(1), PlayScreen::kTouchedColor);
  playScreen->SetAnswerPointColor(second, false);
  EXPECT_EQ(MarkerColor(1), PlayScreen::kNotTouchedColor);

  playScreen->SetAnswerPointColor(mainCamera->GetTransform(), true);  // not a target point
  EXPECT_EQ(MarkerColor(0), PlayScreen::kNotTouchedColor);
  EXPECT_EQ(MarkerColor(1), PlayScreen::kNotTouchedColor);

  // Marker 0 turns green before the press while marker 1 is red, and the two calls after the press
  // ask for the opposite. If colours still followed the calls, both checks would fail.
  playScreen->SetAnswerPointColor(first, true);
  StartPlay();
  playScreen->OnClickPrank();
  playScreen->SetAnswerPointColor(first, false);
  playScreen->SetAnswerPointColor(second, true);
  EXPECT_EQ(MarkerColor(0), PlayScreen::kTouchedColor) << "colours are frozen once the prank started";
  EXPECT_EQ(MarkerColor(1), PlayScreen::kNotTouchedColor);
}

struct PrankCase {
  const char* name;
  int targets;
  int touched;
  // The flag's value going into the press. A press raises the flag when the counts match and
  // otherwise leaves it as it was, so an incomplete pose needs a case for both starting values.
  bool clearBefore;
  bool clearAfter;
};

class PlayScreenPrankTest : public PlayScreenTest, public ::testing::WithParamInterface<PrankCase> {};

TEST_P(PlayScreenPrankTest, PrankButtonRaisesTheClearFlagOnlyWhenEveryTargetIsTouched) {
  const PrankCase c = GetParam();
  StageSpec stageDef;
  for (int j = 0; j < c.targets; ++j) stageDef.targets.push_back({static_cast<float>(j), 0.0f, 0.0f});
  AddStage(stageDef);
  BuildAndLoad();
  StartPlay();
  playScreen->collisionCount = c.touched;
  StagePrank::isClear = c.clearBefore;
  // Empties the trace so that the single prank_started event counted below comes from this press
  // and not from loading or starting.
  trace.clear();
  Click(playScreen->prankButton.Get());
  EXPECT_EQ(StagePrank::isClear, c.clearAfter);
  auto started = Events("prank_started");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]->fields, c.clearAfter ? R"("clear":true)" : R"("clear":false)");
}

// Zero touched is enough for zero targets, so the flag goes up at once. One of two is not enough:
// false stays false, and a true that was there before stays true.
INSTANTIATE_TEST_SUITE_P(
    Counts, PlayScreenPrankTest,
    ::testing::Values(PrankCase{"NoTargetsClearsAtOnce", 0, 0, false, true},
                      PrankCase{"AllTouched", 2, 2, false, true},
                      PrankCase{"OneOfTwoKeepsFalse", 2, 1, false, false},
                      PrankCase{"OneOfTwoKeepsWhatSensorsSet", 2, 1, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayScreenTest, StartPrankHidesMarkersKnobsAndButtonThenMarksThePrankStarted) {
  AddStage({.targets = {{0, 0, 0}, {1, 0, 0}}, .knobs = 2});
  BuildAndLoad();
  StartPlay();
  UseRecordingPrank();
  // Makes sure there is something to hide, or the checks after the press would pass on a screen
  // that showed nothing.
  ASSERT_EQ(ShownMarkers(), 2);
  for (auto& knob : StageManager::handelsUI) ASSERT_TRUE(knob->Owner().ActiveSelf());
  // Spawned as a child of the target. ActiveSelf reads an object's own switch, so the check below
  // wants the glow itself turned off, not merely hidden through its parent.
  engine::GameObject& glow = ctx.Spawn("Glow", playScreen->targetPoints[0].Get());

  playScreen->OnClickPrank();
  EXPECT_FALSE(glow.ActiveSelf()) << "the target's glow goes with the markers";
  EXPECT_TRUE(playScreen->targetPoints[0]->Owner().ActiveSelf()) << "the target itself still counts";
  EXPECT_EQ(RecordingPrank::started, 1);
  EXPECT_FALSE(RecordingPrank::sawPrankStarted) << "the prank starts before prankStarted is set";
  EXPECT_TRUE(playScreen->prankStarted);
  EXPECT_EQ(ShownMarkers(), 0);
  for (auto& knob : StageManager::handelsUI) EXPECT_FALSE(knob->Owner().ActiveSelf());
  EXPECT_FALSE(playScreen->prankButton->Owner().ActiveSelf());

  // The next stage's Init brings the button back.
  playScreen->Init();
  EXPECT_TRUE(playScreen->prankButton->Owner().ActiveSelf());
}

TEST_F(PlayScreenTest, AMarkerFollowsItsTargetUntilThePrankStarts) {
  AddStage({.targets = {{0, 0, 0}, {1, 0, 0}}});
  BuildAndLoad();
  StartPlay();
  engine::Camera* camera = engine::Camera::Main();
  // Projects the target afresh on each call, so the marker is compared with where the target is
  // now; a hundredth of a pixel is left for float error.
  auto markerOn = [&](size_t j) {
    const Vector3 expected = camera->WorldToScreenPoint(playScreen->targetPoints[j]->Position());
    const Vector3 marker = playScreen->answerPoints[j]->Position();
    return std::abs(marker.x - expected.x) < 0.01f && std::abs(marker.y - expected.y) < 0.01f;
  };
  // A carried target (the can in a hand) moves: its marker goes with it.
  playScreen->targetPoints[1]->SetPosition({-1, 2, 0});
  ctx.Step();
  EXPECT_TRUE(markerOn(0));
  EXPECT_TRUE(markerOn(1));
  UseRecordingPrank();
  playScreen->OnClickPrank();
  // Taken after the press and before the target moves again, so any difference a frame later could
  // come only from a marker that still follows.
  const Vector3 hiddenAt = playScreen->answerPoints[1]->Position();
  playScreen->targetPoints[1]->SetPosition({2, 1, 0});
  ctx.Step();
  EXPECT_EQ(playScreen->answerPoints[1]->Position(), hiddenAt) << "hidden markers stay";
}

TEST_F(PlayScreenTest, APrankPressWithoutAPrankObjectWarnsAndStillEndsPosing) {
  BuildAndLoad();
  // With the tag gone the press has no prank to start. It must still set prankStarted, since that
  // is what freezes the markers.
  ctx.Rt().FindWithTag("Ani")->SetTag("Untagged");
  engine::LogCapture log;
  playScreen->OnClickPrank();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "tagged \"Ani\""));
  EXPECT_TRUE(playScreen->prankStarted);
}

TEST_F(PlayScreenTest, ASecondInitHidesEveryMarkerAndPlacesThemAnew) {
  AddStage({.targets = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}});
  BuildAndLoad();
  // Leaves a green marker and a count of 1 behind, so the resets checked below have something to
  // undo.
  playScreen->SetAnswerPointColor(*playScreen->targetPoints[0], true);
  playScreen->collisionCount = 1;
  // Leave one target only: the next Init must hide the two markers it no longer needs.
  std::vector<engine::GameObject*> targets;
  ctx.Rt().FindAllWithTag("TargetPoint", targets);
  // Init does not count inactive targets, so targetCount drops from 3 to 1. The first Init showed
  // three markers, and two of them would linger if the second did not hide them.
  targets[1]->SetActive(false);
  targets[2]->SetActive(false);
  playScreen->Init();
  EXPECT_EQ(ShownMarkers(), 1);
  EXPECT_EQ(MarkerColor(0), PlayScreen::kNotTouchedColor);
  EXPECT_EQ(playScreen->collisionCount, 0);
  EXPECT_EQ(playScreen->targetCount, 1);
}

TEST_F(PlayScreenTest, StageTextShowsTheStoredRunningNumberNotTheIndex) {
  AddStage({.name = "a"});
  AddStage({.name = "b"});
  BuildAndLoad();
  // Three wins over two stages: the running number goes from 1 to 4, while the index wraps round
  // and ends at 1.
  for (int win = 0; win < 3; ++win) {
    StartPlay();
    scene->WinGame();
    Click(completeScreen->nextButton.Get());
    ctx.Step(2);
  }
  EXPECT_EQ(MainScene::stageNum, 1);
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 4");
  store.SetInt("StageTotalNum", 12);  // read back from storage at each Init
  playScreen->Init();
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 12");
}

}  // namespace
}  // namespace game::test
