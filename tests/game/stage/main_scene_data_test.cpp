// The shipped scene and stage templates, loaded as the game loads them and played through the
// real UI event system: a broken reference or setting in data/ fails here, not in a player's hands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/scene_loader.h"
#include "engine/render/render_registration.h"
#include "framework/ui/logo_screen.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

class MainSceneDataTest : public StageTest {
 protected:
  MainSceneDataTest() {
    const char* root = std::getenv("PRANKPOSE_SOURCE_DIR");
    data = std::filesystem::path(root ? root : ".") / "data";
    engine::Assets& assets = engine::Assets::Instance();
    assets.Clear();
    assets.SetRoot(data);
  }
  ~MainSceneDataTest() override { engine::Assets::Instance().Clear(); }

  /// The shipped main scene with its stage list swapped for the two placeholder stages: the
  /// screens and the loop are what is tested here; the real stages need posing and pranks.
  void LoadMain() {
    engine::FileResult<std::string> text = engine::Files::ReadText(data / "scenes/main.json");
    ASSERT_TRUE(text.Ok()) << text.message;
    std::string& doc = text.value;
    const size_t component = doc.find("\"type\": \"MainScene\"");
    const size_t list = component == std::string::npos ? component : doc.find("\"stages\": [", component);
    const size_t end = list == std::string::npos ? list : doc.find(']', list);
    ASSERT_NE(end, std::string::npos) << "main.json has no MainScene with a stage list";
    doc.replace(list, end + 1 - list, R"("stages": ["stages/placeholder_chair.json", "stages/placeholder_gas.json"])");
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("main_scene_data_test_" + std::to_string(::getpid()) + ".json");
    ASSERT_TRUE(engine::Files::WriteText(copy, doc).Ok());
    engine::LoadError error;
    const bool loaded = engine::SceneLoader::LoadScene(ctx.Rt(), copy, error);
    std::filesystem::remove(copy);
    ASSERT_TRUE(loaded) << error.ToString();
    engine::GameObject* controller = ctx.Rt().FindWithTag("MainScene");
    ASSERT_NE(controller, nullptr);
    scene = controller->GetComponent<MainScene>();
    ASSERT_NE(scene, nullptr);
    mainUI = scene->mainUI.Get();
    ASSERT_NE(mainUI, nullptr);
    mainScreen = mainUI->mainScreen.Get();
    playScreen = mainUI->playScreen.Get();
    failScreen = mainUI->failScreen.Get();
    completeScreen = mainUI->completeScreen.Get();
    ctx.Step(3);
    // The start screen waits for the start-up logo.
    ASSERT_TRUE(framework::LogoScreen::Active());
    EXPECT_FALSE(Screens()[0]);
    ctx.Step(FramesFor(2.0f));
    ASSERT_FALSE(framework::LogoScreen::Active());
  }
  void TapTarget(std::string_view target) {
    engine::Vector2 at;
    std::string error;
    ASSERT_TRUE(ResolveInputTarget(target, at, error)) << error;
    Tap(at);
  }

  std::filesystem::path data;
};

TEST_F(MainSceneDataTest, EveryStageTemplateLoads) {
  for (const char* stage : {"stages/placeholder_chair.json", "stages/placeholder_gas.json"}) {
    SCOPED_TRACE(stage);
    engine::LoadError error;
    engine::Template* t = engine::Assets::Instance().LoadTemplate(stage, error);
    ASSERT_NE(t, nullptr) << error.ToString();
    std::vector<StageManager*> managers;
    t->Root().GetComponents(managers);
    EXPECT_EQ(managers.size(), 1u);
  }
}

TEST_F(MainSceneDataTest, TheSceneOpensOnTheStartScreenOverTheStoredStage) {
  store.SetInt("StageNum", 1);
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  ASSERT_NE(scene->currentStage.Get(), nullptr);
  EXPECT_EQ(scene->currentStage->Name(), "PlaceholderGas(Clone)");
  EXPECT_EQ(playScreen->answerPoints.size(), 4u);
  EXPECT_EQ(playScreen->targetCount, 2);
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 1");
  ASSERT_NE(scene->mainCamera.Get(), nullptr);
  EXPECT_FALSE(scene->mainCamera->victoryEffect->ActiveSelf());
  for (const char* target : {"button:start", "target:0", "target:1"}) {
    engine::Vector2 at;
    std::string error;
    EXPECT_TRUE(ResolveInputTarget(target, at, error)) << error;
    EXPECT_TRUE(at.x > 0 && at.x < 1080 && at.y > 0 && at.y < 1920) << target << " is on the screen";
  }
}

TEST_F(MainSceneDataTest, APrankWithoutAPoseFailsAndNextReloadsTheSameStageStoringNothing) {
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  TapTarget("button:start");
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  EXPECT_EQ(Screens(), (std::vector<bool>{false, true, false, false}));
  TapTarget("button:prank");
  ctx.Step(FramesFor(3.5f));
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, true, false}));
  TapTarget("button:next");
  ctx.Step(2);
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(scene->currentStage->Name(), "PlaceholderChair(Clone)");
  EXPECT_FALSE(store.HasKey("StageNum"));
  EXPECT_FALSE(store.HasKey("StageTotalNum"));
}

TEST_F(MainSceneDataTest, AWinShowsTheConfettiAndTheCompleteScreenAndNextGoesOn) {
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  TapTarget("button:start");
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  playScreen->collisionCount = playScreen->targetCount;  // as the contact sensors report a full pose
  TapTarget("button:prank");
  ctx.Step(FramesFor(3.5f));
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(scene->mainCamera->victoryEffect->ActiveSelf());
  EXPECT_EQ(store.GetInt("StageNum", -1), 1);
  EXPECT_EQ(store.GetInt("StageTotalNum", -1), 2);
  TapTarget("button:next");
  ctx.Step(2);
  EXPECT_EQ(scene->currentStage->Name(), "PlaceholderGas(Clone)");
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 2");
}

}  // namespace
}  // namespace game::test
