/*
 * Checks how a character rig is repainted in its won outfit, matching renderers by their current
 * colour. Each test stores the selected character and its state, builds the rig inactive, fills in
 * the outfit's lists and then activates it. The repaint happens inside that activation, so the
 * colours can be compared straight afterwards without stepping a frame.
 */
#include "game/stage/character_outfit.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/preferences_manager.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

using framework::CharacterState;
using framework::PreferencesManager;

constexpr engine::Color kShirt{61 / 255.0f, 165 / 255.0f, 1.0f, 1.0f};  // #3DA5FF
constexpr engine::Color kSkin{0.96f, 0.79f, 0.65f, 1.0f};
constexpr engine::Color kRedShirt{0.91f, 0.27f, 0.23f, 1.0f};

class CharacterOutfitTest : public StageTest {
 protected:
  /// A rig with a shirt and a skin look, the shirt under an inactive child.
  CharacterOutfit& SpawnRig() {
    engine::GameObject& rig = ctx.Spawn("Character");
    // Kept inactive while it is put together, so the outfit does not run before its id and colour
    // lists are filled in.
    rig.SetActive(false);
    engine::GameObject& hidden = ctx.Spawn("Hidden", &rig.GetTransform());
    // The shirt's parent stays inactive even after the rig is switched on, so the repaint has to
    // reach renderers on inactive children too.
    hidden.SetActive(false);
    shirt = ctx.Spawn("Shirt", &hidden.GetTransform()).AddComponent<engine::MeshRenderer>();
    shirt->color = kShirt;
    skin = ctx.Spawn("Head", &rig.GetTransform()).AddComponent<engine::MeshRenderer>();
    skin->color = kSkin;
    auto* outfit = rig.AddComponent<CharacterOutfit>();
    outfit->characterId = 1;
    // Rounded to four decimals: 61/255 = 0.239216 is written 0.2392 and 165/255 = 0.647059 is
    // written 0.6471. Matching therefore has to allow a small difference, as an exact comparison
    // would leave the shirt unpainted.
    outfit->baseColors = {{0.2392f, 0.6471f, 1.0f, 1.0f}};  // the shirt as scene data spells it
    outfit->outfitColors = {kRedShirt};
    rig.SetActive(true);
    return *outfit;
  }

  // Both pointers refer to the rig spawned last; each SpawnRig call overwrites them.
  engine::MeshRenderer* shirt = nullptr;
  engine::MeshRenderer* skin = nullptr;
};

TEST_F(CharacterOutfitTest, TheWonOutfitRepaintsOnlyItsColoursWhenSelectedAndUnlocked) {
  struct Case {
    const char* what;
    int selected;
    CharacterState state;
    bool worn;
  };
  // Both conditions have to hold: a locked character keeps its base look though selected, and an
  // unlocked one keeps it while character 0 is selected. Played counts as won, just like Unlock.
  const Case cases[] = {
      {"never won", 1, CharacterState::Lock, false},
      {"won and selected", 1, CharacterState::Unlock, true},
      {"won, another selected", 0, CharacterState::Unlock, false},
      {"played before", 1, CharacterState::Played, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PreferencesManager::SetSelectedCharacter(c.selected);
    PreferencesManager::SetCharacterState(1, c.state);
    SpawnRig();
    EXPECT_EQ(shirt->color == kRedShirt, c.worn);
    EXPECT_EQ(skin->color, kSkin);
  }
}

TEST_F(CharacterOutfitTest, MismatchedColourListsWarnAndChangeNothing) {
  PreferencesManager::SetSelectedCharacter(1);
  PreferencesManager::SetCharacterState(1, CharacterState::Unlock);
  engine::LogCapture log;
  engine::GameObject& rig = ctx.Spawn("Character");
  rig.SetActive(false);
  auto* look = rig.AddComponent<engine::MeshRenderer>();
  look->color = kShirt;
  auto* outfit = rig.AddComponent<CharacterOutfit>();
  // Two base colours against one replacement. The renderer wears the first base colour, which does
  // have a partner, so repainting just the pairs that fit would turn it red and fail the test.
  outfit->baseColors = {kShirt, kSkin};
  outfit->outfitColors = {kRedShirt};
  rig.SetActive(true);
  EXPECT_EQ(look->color, kShirt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "CharacterOutfit"));
}

}  // namespace
}  // namespace game::test
