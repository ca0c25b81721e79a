/*
 * Takes clips and controllers through the asset path: JSON files are written to a temporary root,
 * read by the registered loaders and, in one test, given to an object by scene data. The Assets
 * instance is shared by the whole process, so a test must leave it cleared and with its old root.
 * The last test reads the shipped data folder instead of files of its own.
 */
#include "engine/animation/register_animation_components.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "tests/support/engine_test_context.h"
#include "tests/support/source_path.h"
#include "tests/support/temp_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of the statement, so the file is complete before a
// loader opens it.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// An assets folder of its own for each test, restored afterwards.
class AnimationAssets : public ::testing::Test {
 protected:
  AnimationAssets() {
    RegisterAnimationComponents(ComponentRegistry::Instance());
    RegisterAnimationAssetLoaders(Assets::Instance());
    // Files left by an earlier run that broke off would otherwise still be there.
    fs::remove_all(root_);
    Assets::Instance().Clear();
    Assets::Instance().SetRoot(root_);
  }
  ~AnimationAssets() override {
    // Clearing keeps assets of this test's folder from being served to a later test that uses the
    // same path.
    Assets::Instance().Clear();
    Assets::Instance().SetRoot(previousRoot_);
    fs::remove_all(root_);
  }
  // Member initialisers run before the constructor's body, so this still reads the root from
  // before the switch.
  fs::path previousRoot_ = Assets::Instance().Root();
  fs::path root_ = fs::temp_directory_path() / ("prankpose_animation_" + engine::TestProcessTag());
};

TEST_F(AnimationAssets, SceneDataGivesAnAnimatorItsControllerAndSpeed) {
  Write(root_ / "clips/wave.json",
        R"({"tracks": [{"path": "Hand", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}]})");
  // Clip paths count from the assets root, not from the folder of the file that names them.
  Write(root_ / "clips/waver.json", R"({"states": [{"name": "Wave", "clip": "clips/wave.json"}]})");
  Write(root_ / "waver.json", R"({"object": {"name": "Waver",
      "components": [{"type": "Animator", "controller": "clips/waver.json", "speed": 0.5}],
      "children": [{"name": "Hand"}]}})");
  EngineTestContext ctx;
  ctx.Rt().AddSystem<AnimationSystem>();
  LoadError error;
  Template* t = Assets::Instance().LoadTemplate("waver.json", error);
  ASSERT_TRUE(t) << error.ToString();
  GameObject* waver = ctx.Rt().Instantiate(*t);
  ctx.Step(60);  // 1 s at half speed
  // Half speed turns 1 s of frames into 0.5 s of the clip, halfway to its height of 2.
  EXPECT_NEAR(waver->GetTransform().Find("Hand")->LocalPosition().y, 1.0f, 1e-3f);
  EXPECT_EQ(waver->GetComponent<Animator>()->CurrentStateName(), "Wave");
}

TEST_F(AnimationAssets, ClipNamedByTwoControllersIsReadOnce) {
  Write(root_ / "a.json", R"({"tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1]]}]})");
  Write(root_ / "c1.json", R"({"states": [{"name": "S", "clip": "a.json"}]})");
  Write(root_ / "c2.json", R"({"states": [{"name": "T", "clip": "a.json"}]})");
  std::string error;
  auto c1 = Assets::Instance().Load<AnimatorController>("c1.json", error);
  auto c2 = Assets::Instance().Load<AnimatorController>("c2.json", error);
  ASSERT_TRUE(c1 && c2) << error;
  // Compares pointers, so two equal clips parsed separately would fail.
  EXPECT_EQ(c1->states[0].clip, c2->states[0].clip);
}

TEST_F(AnimationAssets, BrokenFilesGiveAnErrorNamingTheFile) {
  Write(root_ / "broken.json", R"({"tracks": [{"property": "localPosition"}]})");
  Write(root_ / "uses_missing.json", R"({"states": [{"name": "S", "clip": "nowhere.json"}]})");
  std::string error;
  EXPECT_FALSE(Assets::Instance().Load<AnimationClip>("broken.json", error));
  EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
  EXPECT_NE(error.find("/tracks/0/keys"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(Assets::Instance().Load<AnimatorController>("uses_missing.json", error));
  EXPECT_NE(error.find("/states/0/clip"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(Assets::Instance().Load<AnimationClip>("absent.json", error));
  EXPECT_FALSE(error.empty());
}

TEST(ShippedClips, EveryControllerInTheDataFolderLoads) {
  RegisterAnimationAssetLoaders(Assets::Instance());
  const fs::path data = test::SourcePath("data");
  // The root is swapped by hand here, without the fixture. The checks that follow are EXPECTs
  // because a failed ASSERT would return before the root is put back.
  const fs::path previous = Assets::Instance().Root();
  Assets::Instance().Clear();
  Assets::Instance().SetRoot(data);
  int controllers = 0;
  for (const auto& entry : fs::directory_iterator(data / "clips")) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with("_controller.json")) continue;
    SCOPED_TRACE(name);
    std::string error;
    auto controller = Assets::Instance().Load<AnimatorController>("clips/" + name, error);
    EXPECT_TRUE(controller) << error;
    ++controllers;
  }
  // Without this the test would pass on a folder with no controllers, or after a change to the
  // file name ending.
  EXPECT_GT(controllers, 0);
  Assets::Instance().Clear();
  Assets::Instance().SetRoot(previous);
}

}  // namespace
}  // namespace engine::test
