#pragma once
// The shipped main scene (data/scenes/main.json), loaded as the game loads it, with a stage list of
// the test's choosing, played through the real UI event system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/scene_loader.h"
#include "framework/core/consent.h"
#include "framework/ui/logo_screen.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/source_path.h"
#include "tests/support/temp_folder.h"

namespace game::test {

/// The shipped data/ folder of the source tree.
inline std::filesystem::path ShippedData() { return engine::test::SourcePath("data"); }

class ShippedSceneTest : public StageTest {
 protected:
  ShippedSceneTest() {
    data = ShippedData();
    engine::Assets::Instance().Clear();  // the run's assets folder is the shipped one: fresh loads of it
    // As a headless run: the consent question is answered (no) and never shown.
    framework::Consent::SetRunAnswer(false);
  }
  ~ShippedSceneTest() override { engine::Assets::Instance().Clear(); }

  /// The two placeholder stages: for tests of the screens and the loop (the real stages need
  /// posing and pranks).
  static constexpr std::string_view kPlaceholderStages =
      R"("stages/placeholder_chair.json", "stages/placeholder_gas.json")";
  /// No list at all: the scene keeps its own.
  static constexpr std::string_view kShippedStages{};

  /// The shipped main scene with its stage list swapped for `stages` (a JSON list's entries),
  /// past its start-up logo.
  void LoadMain(std::string_view stages = kPlaceholderStages) {
    engine::FileResult<std::string> text = engine::Files::ReadText(data / "scenes/main.json");
    ASSERT_TRUE(text.Ok()) << text.message;
    std::string& doc = text.value;
    const size_t component = doc.find("\"type\": \"MainScene\"");
    const size_t list = component == std::string::npos ? component : doc.find("\"stages\": [", component);
    const size_t end = list == std::string::npos ? list : doc.find(']', list);
    ASSERT_NE(end, std::string::npos) << "main.json has no MainScene with a stage list";
    if (!stages.empty()) doc.replace(list, end + 1 - list, "\"stages\": [" + std::string(stages) + "]");
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("shipped_scene_test_" + engine::TestProcessTag() + ".json");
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
    const engine::Result<engine::Vector2> at = ResolveInputTarget(target);
    ASSERT_FALSE(at.HasError()) << at.GetError();
    Tap(at.Get());
  }

  void StepUntilComplete() {
    for (int i = 0; i < FramesFor(5.0f) && !completeScreen->Owner().ActiveSelf(); ++i) ctx.Step();
    ASSERT_TRUE(completeScreen->Owner().ActiveSelf());
  }

  std::filesystem::path data;
};

}  // namespace game::test
