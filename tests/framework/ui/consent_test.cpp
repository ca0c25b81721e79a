/*
 * Checks how the player is asked for consent, and how the answer is stored, reported and changed.
 * Launch builds a start of the game with a short logo and a consent dialog, and steps past the
 * logo to the point where the question appears. Answers go in through the dialog's buttons or the
 * back key and are read back from Consent::Granted, the stored "Consent" value and the consent
 * trace lines. A second Launch in the same test is a new run over the same store.
 */
#include "framework/core/consent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "framework/core/game_manager.h"
#include "framework/ui/consent_screen.h"
#include "framework/ui/settings_screen.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

class ConsentTest : public test::FrameworkTest {
 protected:
  // Serves the first Launch; later ones spawn their own manager, since a relaunch drops the
  // objects of the run before.
  ConsentTest() { SpawnPublishManager(2027, 3, 1); }

  /// One start of the game (a later one is a new run over the same stored data): a game manager
  /// with the common layer (a short logo and the consent dialog) under it, past its logo.
  void Launch() {
    // A set root means that a run has already been played in this test. The old object pointers
    // are stale after Relaunch, and the lines below replace them.
    if (root) {
      Relaunch();
      SpawnPublishManager(2027, 3, 1);
    }
    root = &ctx.Spawn("GameManager");
    // The layer and dialog are built under an inactive root, so nothing wakes until the final
    // SetActive, when the game manager finds them in place.
    root->SetActive(false);
    layer = SpawnCommonLayer(&root->GetTransform(), 0.5f);
    dialog = &AddConsentDialog(layer);
    root->AddComponent<GameManager>();
    root->SetActive(true);
    ctx.Step(FramesFor(0.6f));
  }
  bool Asked() const { return dialog->Owner().ActiveInHierarchy(); }
  // The two extra frames are a margin: 0.6 s gives 36 + 2 = 38 frames, about 0.63 s, which is past
  // the 0.5 s logo.
  static int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f) + 2; }

  engine::GameObject* root = nullptr;
  CommonLayer layer;
  ConsentScreen* dialog = nullptr;
};

TEST_F(ConsentTest, TheFirstStartAsksAfterTheLogoAndLaterStartsUseTheStoredAnswer) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    bool granted;
  };
  // The answers read `dialog` and `layer` through `this` when they run, so they reach the objects
  // of the latest Launch.
  const std::vector<Case> cases = {
      {"yes", [this] { dialog->okButton.Get()->Press(); }, true},
      {"no", [this] { dialog->noButton.Get()->Press(); }, false},
      {"the back key declines", [this] { EXPECT_TRUE(layer.ui->OnClickBackButton()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From the second case on, Launch carries this emptied store into the new run, so the player
    // counts as not yet asked.
    store->DeleteAll();
    trace.clear();
    Launch();
    ASSERT_TRUE(Asked());
    EXPECT_FALSE(Consent::Granted()) << "unanswered is no";
    const std::vector<std::string> screens = TraceOf("screen");
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(screens[screens.size() - 2], R"("name":"LogoScreen","shown":false)") << "asked once the logo has gone";
    EXPECT_EQ(screens.back(), R"("name":"ConsentScreen","shown":true)");
    EXPECT_FALSE(engine::Prefs::HasKey("Consent")) << "nothing is stored before an answer";

    c.answer();
    EXPECT_FALSE(Asked());
    // The default of -1 tells a missing answer apart from a stored refusal, which is 0.
    EXPECT_EQ(engine::Prefs::GetInt("Consent", -1), c.granted ? 1 : 0);
    EXPECT_EQ(Consent::Granted(), c.granted);
    const std::string answered = std::string(R"("granted":)") + (c.granted ? "true" : "false");
    EXPECT_EQ(TraceOf("consent"), (std::vector<std::string>{answered + R"(,"source":"dialog")"}));

    Launch();
    EXPECT_FALSE(Asked()) << "asked once";
    EXPECT_EQ(TraceOf("consent").back(), answered + R"(,"source":"stored")");
  }
}

TEST_F(ConsentTest, ARunsOwnAnswerIsNeitherAskedNorStoredUntilThePlayerChangesIt) {
  std::vector<bool> heard;
  Consent::Changed().Add([&](bool granted) { heard.push_back(granted); });
  // Set before this test's first Launch, which stays in the current run; a relaunch would reset
  // class-wide state and lose both this answer and the listener.
  Consent::SetRunAnswer(true);
  Launch();
  EXPECT_FALSE(Asked());
  EXPECT_TRUE(Consent::Granted());
  EXPECT_FALSE(engine::Prefs::HasKey("Consent"));
  EXPECT_EQ(TraceOf("consent"), (std::vector<std::string>{R"("granted":true,"source":"command line")"}));

  // The settings row asks again: the player's answer is stored and replaces the run's.
  ASSERT_TRUE(CommonUI::ShowConsentScreen(ConsentSource::Settings));
  dialog->noButton.Get()->Press();
  EXPECT_FALSE(Consent::Granted());
  EXPECT_EQ(engine::Prefs::GetInt("Consent", -1), 0);
  EXPECT_EQ(TraceOf("consent").back(), R"("granted":false,"source":"settings")");
  // Refusing again changes nothing, so the listener has heard a single false, from the first
  // refusal.
  CommonUI::ShowConsentScreen(ConsentSource::Settings);
  dialog->noButton.Get()->Press();
  EXPECT_EQ(heard, (std::vector<bool>{false})) << "the listeners hear changes only";
}

TEST_F(ConsentTest, ThePrivacyLinkOpensThePageOnlineAndTheInternetCautionOfflineLeavingTheQuestionOpen) {
  Launch();
  ASSERT_TRUE(Asked());
  dialog->privacyButton.Get()->Press();
  EXPECT_EQ(TraceOf("open_url"), (std::vector<std::string>{R"("url":"https://prankpose.example.com/privacy")"}));
  EXPECT_TRUE(Asked());

  platform->network.SetOverride(engine::Reachability::NotReachable);
  dialog->privacyButton.Get()->Press();
  EXPECT_EQ(TraceOf("open_url").size(), 1u);
  EXPECT_TRUE(layer.internetCaution->Owner().ActiveInHierarchy());
  // Two dialogs are open, and each back press closes one: the first takes the caution, the second
  // declines the question and stores 0.
  EXPECT_TRUE(layer.ui->OnClickBackButton());
  EXPECT_TRUE(Asked()) << "back closes the caution over the question first";
  EXPECT_TRUE(layer.ui->OnClickBackButton());
  EXPECT_FALSE(Asked());
  EXPECT_EQ(engine::Prefs::GetInt("Consent", -1), 0);
}

TEST_F(ConsentTest, WithoutAConsentDialogNobodyIsAskedAndNothingPersonalIsUsed) {
  // Built by hand because Launch adds a consent dialog, and this start has to go without one.
  root = &ctx.Spawn("GameManager");
  root->SetActive(false);
  layer = SpawnCommonLayer(&root->GetTransform(), 0.5f);
  root->AddComponent<GameManager>();
  root->SetActive(true);
  ctx.Step(FramesFor(0.6f));
  EXPECT_TRUE(Logged("has no consent dialog"));
  EXPECT_FALSE(Consent::Granted());
  EXPECT_FALSE(engine::Prefs::HasKey("Consent"));
}

TEST_F(ConsentTest, TheSettingsPanelsPrivacyRowAsksAgain) {
  // Stored before the game manager exists, so this first start finds an answer and does not ask.
  store->SetInt("Consent", 1);
  Launch();
  ASSERT_FALSE(Asked());
  // The panel has no parent, so it stands apart from the common layer that holds the question.
  engine::GameObject& panelObject = Rect("SettingsScreen", nullptr);
  panelObject.SetActive(false);
  auto* panel = panelObject.AddComponent<SettingsScreen>();
  panel->PrivacyButton = &AddButton("PrivacyButton", panelObject.GetTransform());
  panelObject.SetActive(true);
  panel->PrivacyButton.Get()->Press();
  ASSERT_TRUE(Asked());
  EXPECT_TRUE(panelObject.ActiveSelf()) << "the question comes over the panel";
  dialog->noButton.Get()->Press();
  EXPECT_EQ(engine::Prefs::GetInt("Consent", -1), 0);
  EXPECT_EQ(TraceOf("consent").back(), R"("granted":false,"source":"settings")");
}

}  // namespace
}  // namespace framework
