/*
 * Checks the screen that offers a character in return for opening a social page. The fixture
 * builds a publish manager, the common layer, a game manager, a preview atlas and the screen
 * itself, and leaves the screen hidden. The tests drive it through Show and button presses, then
 * read the outcome from the stored preferences, the open_url trace lines and the lists filled by
 * TakeAction and CloseAction. Time passes through ctx.Step, so the delay between the tap and the
 * closing can be observed from both sides.
 */
#include "framework/publishing/social_screen.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/texture.h"
#include "framework/core/game_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/ui/settings_screen.h"
#include "framework/world/sprite_atlas_manager.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

using PM = PreferencesManager;

class SocialScreenTest : public test::FrameworkTest {
 protected:
  SocialScreenTest() {
    // The fixture's clock starts on 10 March 2027, so this release date lies nine days in the
    // past.
    SpawnPublishManager(2027, 3, 1);
    layer = SpawnCommonLayer();
    ctx.Spawn("GameManager").AddComponent<GameManager>();

    const engine::Result<engine::SpriteAtlasPtr> atlas = engine::SpriteAtlas::FromJson(
        R"json({"sprites": [{"name": "07", "rect": [0, 0, 8, 8]}]})json", std::make_shared<engine::Texture>(16, 16),
        "previews");
    engine::GameObject& atlasObject = ctx.Spawn("Atlas");
    // Kept inactive while the atlas is assigned, so that the manager already has its sprites when
    // it wakes.
    atlasObject.SetActive(false);
    atlasObject.AddComponent<SpriteAtlasManager>()->spriteAtlas = atlas.Get();
    atlasObject.SetActive(true);

    engine::GameObject& o = Rect("SocialScreen", &layer.root->GetTransform());
    o.SetActive(false);
    screen = o.AddComponent<SocialScreen>();
    // Id 7 has to match the atlas entry "07" above, or the first test finds no preview sprite.
    screen->characterId = 7;
    screen->characterImage = Rect("Character", &o.GetTransform()).AddComponent<engine::Image>();
    screen->instagramButton = &AddButton("Instagram", o.GetTransform());
    screen->facebookButton = &AddButton("Facebook", o.GetTransform());
    screen->twitterButton = &AddButton("Twitter", o.GetTransform());
    screen->notNowButton = &AddButton("NotNow", o.GetTransform());
    screen->TakeAction.Add([this](int id) { taken.push_back(id); });
    screen->CloseAction.Add([this](bool took) { closed.push_back(took); });
    // Activated once so that the screen wakes with its fields set, then hidden again so that each
    // test begins with its own Show or press.
    o.SetActive(true);
    o.SetActive(false);
  }
  bool Shown() const { return screen->Owner().ActiveInHierarchy(); }
  void SetOnline(bool online) {
    platform->network.SetOverride(online ? engine::Reachability::ViaLocalNetwork : engine::Reachability::NotReachable);
  }

  CommonLayer layer;
  SocialScreen* screen = nullptr;
  std::vector<int> taken;
  std::vector<bool> closed;
};

TEST_F(SocialScreenTest, ATapOpensThePageUnlocksAndSelectsAtOnceAndClosesTwoSecondsLater) {
  SetOnline(true);
  screen->Show();
  ASSERT_TRUE(Shown());
  ASSERT_NE(screen->characterImage.Get()->Sprite(), nullptr);
  EXPECT_EQ(screen->characterImage.Get()->Sprite()->name, "07") << "the preview is the id with two digits";

  screen->facebookButton.Get()->Press();
  EXPECT_EQ(taken, (std::vector<int>{7}));
  EXPECT_TRUE(PM::Social());
  EXPECT_EQ(PM::GetCharacterState(7), CharacterState::Unlock) << "the reward is written at the tap";
  EXPECT_EQ(PM::SelectedCharacter(), 7);
  ASSERT_EQ(TraceOf("open_url").size(), 1u);
  EXPECT_NE(TraceOf("open_url")[0].find(PublishManager::FacebookPage), std::string::npos);

  screen->twitterButton.Get()->Press();
  screen->notNowButton.Get()->Press();
  screen->OnClickBackButton();
  EXPECT_EQ(taken.size(), 1u) << "a second tap during the delay grants nothing";
  EXPECT_EQ(TraceOf("open_url").size(), 1u);
  EXPECT_TRUE(Shown()) << "back and Not now wait while the character is taken";

  // At 60 frames a second, 100 frames are about 1.67 s and the screen is still up; 25 more make
  // about 2.08 s, just past the two-second delay.
  ctx.Step(100);
  EXPECT_TRUE(Shown());
  ctx.Step(25);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, (std::vector<bool>{true}));
}

TEST_F(SocialScreenTest, OfflineTheCautionShowsAndTheCharacterIsStillGivenOnce) {
  SetOnline(false);
  screen->Show();
  screen->instagramButton.Get()->Press();
  EXPECT_TRUE(layer.internetCaution->Owner().ActiveInHierarchy());
  EXPECT_TRUE(TraceOf("open_url").empty());
  EXPECT_EQ(PM::GetCharacterState(7), CharacterState::Unlock);
  ctx.Step(130);
  EXPECT_FALSE(Shown());

  // The first visit left character 7 at Unlock, so this Show leaves the screen hidden and taken
  // keeps its single entry.
  screen->Show();
  EXPECT_FALSE(Shown()) << "a character the player has is not offered again";
  EXPECT_EQ(taken.size(), 1u);
}

TEST_F(SocialScreenTest, NotNowClosesWithoutTheCharacterAndOwnedStatesOnlySetTheFlag) {
  screen->Show();
  screen->notNowButton.Get()->Press();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, (std::vector<bool>{false}));
  EXPECT_EQ(PM::GetCharacterState(7), CharacterState::Lock);
  EXPECT_FALSE(PM::Social());

  for (CharacterState owned : {CharacterState::New, CharacterState::Unlock, CharacterState::Played}) {
    // Cleared on each pass, because a flag left set by the previous state would mask a Show that
    // did not set it.
    PM::SetSocial(false);
    PM::SetCharacterState(7, owned);
    screen->Show();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(PM::Social());
  }
}

// The settings panel sits in framework/ui and reaches this screen only through what publishing
// installs when it registers.
TEST_F(SocialScreenTest, TheSettingsPanelsSocialButtonClosesThePanelAndOffersTheCharacter) {
  engine::GameObject& o = Rect("SettingsScreen", &layer.root->GetTransform());
  o.SetActive(false);
  auto* settings = o.AddComponent<SettingsScreen>();
  settings->SocialButton = &AddButton("SocialButton", o.GetTransform());
  o.SetActive(true);

  settings->SocialButton.Get()->Press();
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_TRUE(Shown());

  screen->notNowButton.Get()->Press();
  // The stepped frame lets the destruction complete before the panel looks for a social screen
  // again.
  ctx.Rt().Destroy(&screen->Owner());
  ctx.Step();
  settings->Show();
  settings->SocialButton.Get()->Press();
  EXPECT_TRUE(o.ActiveSelf()) << "without a social screen the panel stays";
  EXPECT_TRUE(Logged("no social screen in the scene to open"));
}

}  // namespace
}  // namespace framework
