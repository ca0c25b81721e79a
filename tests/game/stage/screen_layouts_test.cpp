// Every screen of the shipped game on every screen class (16:9 phones, tall phones, 16:10, 4:3 and
// square tablets, a landscape screen): every stage in view, and on every screen each element
// (a text by its glyphs, an image by its rect) on the screen and clear of the others unless it
// lies wholly on one; the start and play screens also clear of the stage's props, knobs and
// markers. Geometry, no pixels: what a player would see overlap, measured where it is placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/common_ui.h"
#include "game/stage/play_coach.h"
#include "tests/game/stage/screen_geometry.h"

namespace game::test {
namespace {

struct ScreenClass {
  const char* name;
  int width, height;
};

void PrintTo(const ScreenClass& c, std::ostream* os) { *os << c.name << " " << c.width << "x" << c.height; }

class ScreenLayoutTest : public ScreenGeometryTest, public ::testing::WithParamInterface<ScreenClass> {
 protected:
  ScreenLayoutTest() : ScreenGeometryTest(GetParam().width, GetParam().height, 420) {}
};

TEST_P(ScreenLayoutTest, EveryStageIsWhollyInView) {
  ASSERT_NO_FATAL_FAILURE(LoadMain(kShippedStages));
  const Box screen{0, 0, Width(), Height(), "screen"};
  for (size_t i = 0; i < scene->stages.size(); ++i) {
    MainScene::stageNum = static_cast<int>(i);
    scene->LoadStage({});
    ctx.Step(2);
    const std::vector<Box> props = StageProps();
    EXPECT_FALSE(props.empty());
    for (const Box& prop : props)
      EXPECT_TRUE(screen.Holds(prop, 0.0f)) << scene->stages[i]->Path() << ": cut off: " << Describe(prop);
  }
}

TEST_P(ScreenLayoutTest, EveryScreenKeepsItsElementsOnTheScreenAndApart) {
  // The gas stage hangs a clock on the wall, near the title.
  ASSERT_NO_FATAL_FAILURE(LoadMain(R"("stages/gas_can.json", "stages/chair_pull.json")"));
  ctx.Step(30);
  const std::vector<Box> start = Elements(mainScreen->GetTransform());
  ExpectLaidOut(start, "start screen");
  ExpectClear(start, StageProps(), "start screen");

  TapTarget("button:settings");
  ctx.Step(20);
  ExpectScreenLaidOut("PopupCanvas/SettingsScreen");
  TapTarget("PopupCanvas/SettingsScreen/SocialButton");
  ctx.Step(20);
  ExpectScreenLaidOut("PopupCanvas/SocialScreen");
  // The confirmation of a taken reward covers the offer with its own panel.
  engine::GameObject& taken = Object("PopupCanvas/SocialScreen/Taken").Owner();
  taken.SetActive(true);
  ctx.Step(30);
  ExpectLaidOut(Elements(taken.GetTransform()), "social reward taken");
  taken.SetActive(false);
  TapTarget("button:close");
  ctx.Step(5);

  framework::CommonUI::ShowExitScreen();
  ctx.Step(20);
  ExpectScreenLaidOut("Framework/CommonUI/ExitScreen");
  framework::CommonUI::CloseExitScreen();
  framework::CommonUI::ShowInternetCautionScreen();
  ctx.Step(20);
  ExpectScreenLaidOut("Framework/CommonUI/InternetCautionScreen");
  TapTarget("button:ok");
  framework::CommonUI::ShowRateAppScreen(nullptr);
  ctx.Step(20);
  ExpectScreenLaidOut("Framework/CommonUI/RateAppScreen");
  TapTarget("button:no");

  TapTarget("button:start");
  ctx.Step(30);
  std::vector<const engine::Transform*> markers;
  for (auto& marker : playScreen->answerPoints) markers.push_back(marker.Get());
  // The first stage's hand points into the scene, on purpose.
  const PlayCoach* coach = playScreen->GetComponent<PlayCoach>();
  ASSERT_NE(coach, nullptr);
  std::vector<const engine::Transform*> pointers = markers;
  pointers.push_back(coach->hand.Get());
  const std::vector<Box> hud = Elements(playScreen->GetTransform(), pointers);
  ExpectLaidOut(hud, "play screen");
  std::vector<Box> obstacles = StageProps();
  for (const engine::Transform* marker : markers)
    if (marker && marker->Owner().ActiveInHierarchy()) obstacles.push_back(RectBox(*marker));
  for (auto& knob : StageManager::handelsUI)
    if (StageHandle* h = knob.Get(); h && h->Owner().ActiveInHierarchy()) obstacles.push_back(RectBox(h->GetTransform()));
  ExpectClear(hud, obstacles, "play screen");
  // A hint, any of them, takes the usual line's place.
  coach->usualLine->SetActive(false);
  coach->hintView->SetActive(true);
  for (const std::string* hint : {&coach->nearestHint, &coach->otherKnobHint, &coach->leanFirstHint, &coach->goRoundHint}) {
    EXPECT_FALSE(hint->empty());
    coach->hintText->SetKey(*hint);
    ctx.Step(30);
    const std::vector<Box> hinted = Elements(playScreen->GetTransform(), pointers);
    ExpectLaidOut(hinted, *hint);
    ExpectClear(hinted, obstacles, *hint);
  }
  coach->hintView->SetActive(false);
  coach->usualLine->SetActive(true);

  // A prank without a pose loses; the second loss in a row offers the skip.
  ASSERT_NO_FATAL_FAILURE(LoseThePrank());
  ctx.Step(40);
  ExpectScreenLaidOut("Canvas/FailScreen");
  ASSERT_NE(failScreen->skipOffer.Get(), nullptr);
  failScreen->skipOffer->SetActive(true);
  ctx.Step(40);
  ExpectScreenLaidOut("Canvas/FailScreen");
  EXPECT_TRUE(RectBox(*failScreen->cardPanel).Holds(RectBox(failScreen->skipOffer->GetTransform()), 0.0f))
      << "the skip offer sits on the card";

  ASSERT_NO_FATAL_FAILURE(WinFromTheFailCard());
  ctx.Step(60);
  ExpectScreenLaidOut("Canvas/CompleteScreen");
  // The house-ad view, when a win brings it, sits below the card.
  engine::Transform& houseAd = Object("Canvas/CompleteScreen/HouseAdNative/Card");
  houseAd.Owner().GetTransform().Parent()->Owner().SetActive(true);
  ExpectLaidOut({RectBox(Object("Canvas/CompleteScreen/Card/Panel")), RectBox(houseAd)}, "house ad");
}

INSTANTIATE_TEST_SUITE_P(EveryScreenClass, ScreenLayoutTest,
                         ::testing::Values(ScreenClass{"Phone16x9", 1080, 1920}, ScreenClass{"Phone19x9", 1080, 2340},
                                           ScreenClass{"Phone20x9", 1440, 3200}, ScreenClass{"Tablet16x10", 1600, 2560},
                                           ScreenClass{"Tablet4x3", 1536, 2048}, ScreenClass{"Tablet1x1", 1600, 1600},
                                           ScreenClass{"Landscape16x9", 1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenClass>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace game::test
