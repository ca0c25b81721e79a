// A stage template that nests the shipped character, as the game's stages do: renamed and moved,
// its references still lead to its own parts, the stage registers its five knobs, and a copy made
// for a second stage poses on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/stage/register_stage_components.h"
#include "game/stage/stage_manager.h"
#include "tests/game/posing/character_rig_fixture.h"
#include "tests/support/source_path.h"
#include "tests/support/temp_folder.h"

namespace game::test {
namespace {

using engine::Vector3;

// Copies the shipped rig data into a private folder, writes a small stage template beside it that
// nests the character, and checks that the references inside each loaded stage stay inside that
// stage. The constructor points the asset loader at the folder, Load builds a new object tree on
// each call, and a frame has to run before the tests read the knobs or the solved limbs. The knob
// list belongs to the StageManager class, not to one stage, so it is counted with a single stage
// loaded.
class NestedRigTest : public CharacterRigTest {
 protected:
  NestedRigTest() {
    const auto data = engine::test::SourcePath("data");
    // ctest runs each test in its own process, side by side: one folder per test and process.
    dir = std::filesystem::temp_directory_path() /
          ("pp_nested_rig_" + engine::TestProcessTag() + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "rig");
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::copy(data / "rig" / "character.json", dir / "rig" / "character.json");
    std::filesystem::copy(data / "scenes" / "ui", dir / "scenes" / "ui", std::filesystem::copy_options::recursive);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything loads it. The values 1.2 and 1.5 come back in the expectations below, as the knobs'
    // scale and in the x of the hand's handle.
    std::ofstream(dir / "stage.json") << R"({"object": {
      "name": "Stage", "components": [{"type": "StageManager", "handleSize": 1.2}],
      "children": [{"name": "Player", "template": "rig/character.json", "position": [1.5, 0, 0]}]}})";
    engine::Assets::Instance().SetRoot(dir);
  }
  ~NestedRigTest() override {
    engine::Assets::Instance().Clear();
    std::filesystem::remove_all(dir);
  }
  engine::GameObject* Load() {
    engine::LoadError error;
    const engine::Template* t = engine::Assets::Instance().LoadTemplate("stage.json", error);
    // ASSERT macros need a void function, so a failed load is reported by EXPECT and handed on as
    // null, which the callers assert on.
    EXPECT_NE(t, nullptr) << error.ToString();
    return t ? ctx.Rt().Instantiate(*t) : nullptr;
  }
  std::filesystem::path dir;
};

TEST_F(NestedRigTest, NestedCharacterKeepsItsOwnReferencesAndRegistersItsKnobs) {
  engine::GameObject* first = Load();
  ASSERT_NE(first, nullptr);
  ctx.Step();
  ASSERT_EQ(StageManager::handelsUI->size(), 5u);
  engine::Transform& player = *first->GetTransform().Find("Player");
  for (const auto& knob : StageManager::handelsUI) {
    ASSERT_NE(knob.Get(), nullptr);
    EXPECT_TRUE(knob->GetTransform().IsChildOf(player));
    EXPECT_EQ(knob->GetTransform().LocalScale(), (Vector3{1.2f, 1.2f, 1.2f}));
  }
  const IKControl* hand = player.Find("Hips/Waist/Spine/Chest/ShoulderL/ElbowL/HandL")->Owner().GetComponent<IKControl>();
  EXPECT_EQ(hand->center.Get(), player.Find("Hips/Waist/Spine/Chest/ShoulderL"));
  EXPECT_EQ(hand->handle.Get(), player.Find("Knobs/HandleArmL"));
  EXPECT_TRUE(hand->handle->IsChildOf(player)) << "not the first character's, nor the template's";
  // The handle sits at -0.33 in the character's own space, and the Player's offset of 1.5 carries
  // it to 1.17.
  EXPECT_NEAR(hand->handle->Position().x, 1.5f - 0.33f, 1e-5f);
}

TEST_F(NestedRigTest, TwoCopiesPoseIndependently) {
  engine::GameObject* a = Load();
  engine::GameObject* b = Load();
  ASSERT_TRUE(a && b);
  b->GetTransform().SetPosition({-3, 0, 0});
  ctx.Step();
  const char* hand = "Player/Hips/Waist/Spine/Chest/ShoulderR/ElbowR/HandR";
  // Taken after a frame has run, so the exact comparison at the end sees only what moving a's
  // handle does to b.
  const Vector3 bBefore = b->GetTransform().Find(hand)->Position();
  a->GetTransform().Find("Player/Knobs/HandleArmR")->SetPosition(a->GetTransform().Find(hand)->Position() +
                                                                   Vector3{0.1f, 0.3f, 0});
  ctx.Step();
  EXPECT_GT(a->GetTransform().Find(hand)->Position().y, 1.0f);
  EXPECT_EQ(b->GetTransform().Find(hand)->Position(), bBefore);
}

}  // namespace
}  // namespace game::test
