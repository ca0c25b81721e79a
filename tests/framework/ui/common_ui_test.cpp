/*
 * Checks the common UI layer: its dialogs and back key, coordinate conversions, the links that
 * PublishManager opens, the start-up logo and the BaseUI screen host. Most tests spawn a layer
 * with SpawnCommonLayer and then call the static CommonUI functions, which act on the one layer in
 * charge, so the layer has to exist before they can have an effect. Results are read from the
 * objects' active states, label texts, and the trace and log lines that the fixture collects.
 * Timed behaviour advances through ctx.Step at 60 frames a second.
 */
#include "framework/ui/common_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/caution_screen.h"
#include "framework/ui/logo_screen.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

class CommonUITest : public test::FrameworkTest {
 protected:
  // Looks at the whole parent chain, so a dialog that is itself active under a hidden parent does
  // not count as shown.
  bool Shown(const engine::Component* c) const { return c->Owner().ActiveInHierarchy(); }
};

TEST_F(CommonUITest, BackClosesTheInternetCautionThenTheCautionThenReportsNothingShown) {
  CommonLayer l = SpawnCommonLayer();
  CommonUI::ShowCautionScreen("Head", "Body");
  CommonUI::ShowInternetCautionScreen();
  int okRuns = 0;
  // Set on the dialog directly, since the ShowCautionScreen call above passes just a head and a
  // body.
  l.caution->okButtonCallback = [&] { ++okRuns; };
  ASSERT_TRUE(Shown(l.caution) && Shown(l.internetCaution));

  // OnClickBackButton returns true when a dialog took the press. The three calls here give true
  // for the internet caution, true for the general caution and false once both are closed, which
  // tells the caller that the press is still its own to handle.
  EXPECT_TRUE(l.ui->OnClickBackButton());
  EXPECT_FALSE(Shown(l.internetCaution));
  EXPECT_TRUE(Shown(l.caution)) << "one press closes one dialog";
  EXPECT_TRUE(l.ui->OnClickBackButton());
  EXPECT_FALSE(Shown(l.caution));
  EXPECT_EQ(okRuns, 1) << "a caution without No takes back as OK";
  EXPECT_FALSE(l.ui->OnClickBackButton());
}

TEST_F(CommonUITest, BackOnACautionThatOffersNoMeansNo) {
  CommonLayer l = SpawnCommonLayer();
  std::vector<std::string> ran;
  // The last argument makes the dialog offer No. That changes what back means: the No callback
  // runs and the OK callback does not, whereas the caution in the previous test had no No and took
  // back as OK.
  l.caution->Show("Delete?", "Really?", [&] { ran.push_back("ok"); }, [&] { ran.push_back("no"); }, true);
  EXPECT_TRUE(l.ui->OnClickBackButton());
  EXPECT_EQ(ran, (std::vector<std::string>{"no"}));
}

TEST_F(CommonUITest, AbsentDialogsAreSkippedAndTheExitDialogIsNotInTheChain) {
  CommonLayer l = SpawnCommonLayer();
  CommonUI::ShowExitScreen();
  EXPECT_TRUE(CommonUI::ExitScreenShown());
  EXPECT_FALSE(l.ui->OnClickBackButton()) << "the game's own back action decides about the exit dialog";
  // With both references cleared the back chain has nothing to visit and must still return false
  // rather than follow a null dialog.
  l.ui->internetCautionScreen = nullptr;
  l.ui->cautionScreen = nullptr;
  EXPECT_FALSE(l.ui->OnClickBackButton());
  CommonUI::ShowCautionScreen("a", "b");  // no dialog: nothing to show, nothing breaks
}

TEST_F(CommonUITest, ExitDialogAsksWithTheProductNameAndItsOkQuits) {
  CommonLayer l = SpawnCommonLayer();
  CommonUI::ShowExitScreen();
  EXPECT_EQ(l.exit->head.Get()->GetText(), "Quit Prank Pose?");
  EXPECT_EQ(l.exit->body.Get()->GetText(), "Would you like to quit the game?");
  EXPECT_TRUE(l.exit->noButton.Get()->Owner().ActiveSelf());
  // The general caution is shown as a contrast: its No button object exists in the layer, but
  // showing the dialog without a No switches that object off.
  CommonUI::ShowCautionScreen("h", "b");
  EXPECT_FALSE(l.caution->noButton.Get()->Owner().ActiveSelf()) << "the general caution offers no No";

  // Checked before the press as well, so that the quit request can be put down to the OK button
  // and not to showing the dialog.
  EXPECT_FALSE(platform->application.QuitRequested());
  l.exit->okButton.Get()->Press();
  EXPECT_FALSE(Shown(l.exit));
  EXPECT_TRUE(platform->application.QuitRequested());
}

TEST_F(CommonUITest, NoAndCloseOfTheExitDialogOnlyCloseIt) {
  CommonLayer l = SpawnCommonLayer();
  CommonUI::ShowExitScreen();
  l.exit->noButton.Get()->Press();
  EXPECT_FALSE(CommonUI::ExitScreenShown());
  // Shown a second time so that CloseExitScreen is tried on an open dialog; the No press above has
  // already closed the first one.
  CommonUI::ShowExitScreen();
  CommonUI::CloseExitScreen();
  EXPECT_FALSE(CommonUI::ExitScreenShown());
  EXPECT_FALSE(platform->application.QuitRequested());
}

TEST_F(CommonUITest, InternetCautionHidesItsLabelsAndLeavesTheGeneralDialogAlone) {
  CommonLayer l = SpawnCommonLayer();
  CommonUI::ShowCautionScreen("General", "Text");
  CommonUI::ShowInternetCautionScreen();
  // The labels are switched off as objects, and this must touch the internet dialog's own labels.
  // The general dialog is open at the same time to show that its head and text stay as they were.
  EXPECT_FALSE(l.internetCaution->head.Get()->Owner().ActiveSelf());
  EXPECT_FALSE(l.internetCaution->body.Get()->Owner().ActiveSelf());
  EXPECT_TRUE(l.caution->head.Get()->Owner().ActiveSelf());
  EXPECT_EQ(l.caution->head.Get()->GetText(), "General");
}

TEST_F(CommonUITest, AdCautionShowsOnlyOnline) {
  CommonLayer l = SpawnCommonLayer();
  // Offline, the request is dropped without showing the dialog; the same call after the override
  // changes to a local network brings it up.
  platform->network.SetOverride(engine::Reachability::NotReachable);
  CommonUI::ShowAdCautionScreen();
  EXPECT_FALSE(Shown(l.caution));
  platform->network.SetOverride(engine::Reachability::ViaLocalNetwork);
  CommonUI::ShowAdCautionScreen();
  EXPECT_TRUE(Shown(l.caution));
  EXPECT_EQ(l.caution->head.Get()->GetText(), "Is there no advertising?");
}

TEST_F(CommonUITest, BackOnTheForceUpdateDialogOpensTheStorePageAndKeepsTheDialog) {
  PublishManager& p = SpawnPublishManager(2026, 1, 1);
  // The page is set before the dialog appears, because pressing back on it opens this address.
  p.androidProductPage = "https://store.example/app";
  CommonLayer l = SpawnCommonLayer();
  CommonUI::ShowForceUpdateScreen();
  // Back counts as handled here although the dialog stays up. That differs from the ordinary
  // caution, which closes on back, and it keeps the player from getting past the update notice.
  EXPECT_TRUE(l.ui->OnClickBackButton());
  EXPECT_TRUE(Shown(l.caution));
  EXPECT_EQ(l.caution->head.Get()->GetText(), "New version available");
  EXPECT_EQ(TraceOf("open_url").size(), 1u);
}

TEST_F(CommonUITest, ASecondLayerStaysInactiveAndTheFirstKeepsCharge) {
  CommonLayer first = SpawnCommonLayer();
  engine::GameObject& second = Rect("CommonUI2", nullptr);
  second.AddComponent<engine::Canvas>();
  // The object is already active, so the component wakes as it is added. It finds the first layer
  // in charge and switches its own object off instead of replacing it.
  second.AddComponent<CommonUI>();
  EXPECT_EQ(CommonUI::Instance(), first.ui);
  EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(CommonUITest, CreationShowsTheLogoHidesTheBlindAndPreloadsUntilStart) {
  engine::GameObject& preload = ctx.Spawn("Warm");
  // Inactive beforehand, so that its active state after the layer is spawned can only come from
  // preloading.
  preload.SetActive(false);
  CommonLayer l = SpawnCommonLayer(nullptr, 2.0f, {&preload});
  EXPECT_TRUE(Shown(l.logo));
  EXPECT_FALSE(l.blind->ActiveSelf());
  EXPECT_TRUE(preload.ActiveSelf());
  // Waking the layer activates the preload object; this first frame runs the layer's start, which
  // hides it again.
  ctx.Step();
  EXPECT_FALSE(preload.ActiveSelf()) << "preloaded objects go again when the layer starts";
  CommonUI::ShowBlind();
  EXPECT_TRUE(l.blind->ActiveSelf());
  CommonUI::HideBlind();
  EXPECT_FALSE(l.blind->ActiveSelf());
}

TEST_F(CommonUITest, WorldToCanvasMatchesTheCameraProjectionInCanvasUnits) {
  SpawnCommonLayer();
  EXPECT_EQ(CommonUI::WorldToCanvasPos({0, 0, 5}), (engine::Vector2{0, 0})) << "no main camera";

  engine::GameObject& cam = ctx.Spawn("Main Camera");
  cam.SetTag("MainCamera");
  engine::Camera* camera = cam.AddComponent<engine::Camera>();
  // One frame passes with the camera in the scene before its projection is compared with the
  // canvas result.
  ctx.Step();
  const engine::Vector3 world{1.0f, 0.5f, 6.0f};
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  const engine::Vector2 canvas = CommonUI::WorldToCanvasPos(world);
  // The probe is anchored at the centre; at 1080x1920 a canvas unit is a pixel.
  EXPECT_NEAR(canvas.x, screen.x - 540.0f, 0.01f);
  EXPECT_NEAR(canvas.y, screen.y - 960.0f, 0.01f);
  // The way back must undo the first conversion: the canvas offset from the centre returns to the
  // screen point it came from, within a hundredth of a pixel.
  const engine::Vector3 back = CommonUI::GetScreenPosByCanvasPos(canvas);
  EXPECT_NEAR(back.x, screen.x, 0.01f);
  EXPECT_NEAR(back.y, screen.y, 0.01f);
  EXPECT_EQ(CommonUI::CanvasToWorldPos(canvas).x, back.x);

  // Twice the 1080x1920 reference in both directions gives a canvas scale of 2. The corner (2160,
  // 3840) lies 1080 and 1920 pixels from the centre, which is 540 and 960 canvas units.
  engine::Screen::Set(2160, 3840, 420);
  ctx.Step();
  const engine::Vector2 scaled = CommonUI::GetCanvasPosByScreenPos({2160.0f, 3840.0f, 1.0f});
  EXPECT_NEAR(scaled.x, 540.0f, 0.01f) << "pixels divided by the canvas scale";
  EXPECT_NEAR(scaled.y, 960.0f, 0.01f);
}

TEST_F(CommonUITest, ConversionsGuardAMissingLayerProbeOrScreen) {
  // No layer has been spawned yet, so the static conversions must fall back to zero rather than
  // use a missing instance.
  EXPECT_EQ(CommonUI::GetCanvasPosByScreenPos({10, 10, 0}), (engine::Vector2{0, 0})) << "no layer";
  EXPECT_EQ(CommonUI::CanvasHeight(), 0.0f);
  CommonLayer l = SpawnCommonLayer();
  EXPECT_FLOAT_EQ(CommonUI::CanvasHeight(), 1920.0f);
  // The conversions measure with this probe rect. Without it both directions return zero, even
  // though the layer itself is present.
  l.ui->canvasPosReference = nullptr;
  EXPECT_EQ(CommonUI::GetCanvasPosByScreenPos({10, 10, 0}), (engine::Vector2{0, 0}));
  EXPECT_EQ(CommonUI::GetScreenPosByCanvasPos({10, 10}), (engine::Vector3{0, 0, 0}));
}

TEST_F(CommonUITest, StandardCanvasPosMeasuresOnTheRectsCanvasAndPutsTheProbeBack) {
  CommonLayer l = SpawnCommonLayer();
  engine::GameObject& other = Rect("GameCanvas", nullptr,
                                   {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  other.AddComponent<engine::Canvas>();
  // The marker sits at (100, -200) on its own full-size canvas, and the measured position has to
  // come out the same.
  engine::GameObject& marker = Rect("Marker", &other.GetTransform(), {.anchoredPosition = {100, -200}});
  ctx.Step();
  const engine::Vector2 pos = CommonUI::GetStandardCanvasPos(marker.GetTransform());
  EXPECT_NEAR(pos.x, 100.0f, 0.01f);
  EXPECT_NEAR(pos.y, -200.0f, 0.01f);
  // Measuring borrows the layer's probe. It must end up under the layer's root again, or later
  // conversions would be measured on the wrong canvas.
  EXPECT_EQ(l.probe->Parent(), &l.root->GetTransform());
}

TEST_F(CommonUITest, StorePagesOpenAlsoOfflineAndSocialPagesOnlyOnline) {
  PublishManager& p = SpawnPublishManager(2026, 1, 1);
  p.androidProductPage = "https://store.example/app";
  CommonLayer l = SpawnCommonLayer();
  struct Case {
    const char* name;
    std::function<std::optional<bool>()> open;  ///< the operation's result, when it has one
    bool needsNetwork;
  };
  // Functions without a result return an empty optional, so the comparison with a reported value
  // is skipped for them. The three social pages return whether they opened.
  const std::vector<Case> cases = {
      {"product page", [] { PublishManager::OpenProductPage(); return std::optional<bool>(); }, false},
      {"developer store", [] { PublishManager::OpenDeveloperStore(); return std::optional<bool>(); }, false},
      {"facebook", [] { return std::optional<bool>(PublishManager::OpenFacebookPage()); }, true},
      {"instagram", [] { return std::optional<bool>(PublishManager::OpenInstagramPage()); }, true},
      {"twitter", [] { return std::optional<bool>(PublishManager::OpenTwitterPage()); }, true},
      {"policy", [] { PublishManager::OpenPolicyPage(); return std::optional<bool>(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool online : {true, false}) {
      // The trace and the caution carry over between passes, so both are reset; otherwise the page
      // opened online would still be counted in the offline pass.
      trace.clear();
      l.internetCaution->Owner().SetActive(false);
      platform->network.SetOverride(online ? engine::Reachability::ViaCarrier : engine::Reachability::NotReachable);
      const std::optional<bool> reported = c.open();
      const bool opened = TraceOf("open_url").size() == 1;
      // For example, facebook offline gives false || !true, so no page may open and the caution
      // must be up; the product page offline gives false || !false, so it opens and the caution
      // stays hidden.
      EXPECT_EQ(opened, online || !c.needsNetwork) << (online ? "online" : "offline");
      EXPECT_EQ(l.internetCaution->Owner().ActiveSelf(), !opened);
      if (reported) {
        EXPECT_EQ(*reported, opened);
      }
    }
  }
}

TEST_F(CommonUITest, TheRunsContentServerReplacesTheConfiguredDomain) {
  EXPECT_EQ(PublishManager::Domain(), "") << "no server and no manager";
  // Only a new run picks this up, since the fixture copies `application` into the run's definition
  // when it launches. Hence the Relaunch before the next check.
  application.contentServer = "http://127.0.0.1:8080";  // --server
  Relaunch();
  EXPECT_EQ(PublishManager::Domain(), "http://127.0.0.1:8080") << "before any manager";
  // The manager comes up with the server's address in its own domain field, so reading the field
  // and asking Domain() agree.
  PublishManager& p = SpawnPublishManager(2026, 1, 1);
  EXPECT_EQ(p.domain, "http://127.0.0.1:8080");
  EXPECT_EQ(PublishManager::Domain(), "http://127.0.0.1:8080");
}

// [logo]

TEST_F(CommonUITest, TheLogoHidesAfterItsRealTimeEvenWhilePausedAndEndsOnce) {
  CommonLayer l = SpawnCommonLayer();
  int ends = 0;
  l.logo->DeactivateAction.Add([&] { ++ends; });
  // Game time stands still from here on, so the logo can end only by real time. With its 2 s, 110
  // frames (about 1.83 s) leave it up and 130 (about 2.17 s) do not.
  engine::Time::SetTimeScale(0.0f);
  ctx.Step(110);
  EXPECT_TRUE(LogoScreen::Active());
  ctx.Step(20);
  EXPECT_FALSE(LogoScreen::Active());
  EXPECT_EQ(ends, 1);
  ctx.Step(10);
  EXPECT_EQ(ends, 1);
  std::vector<std::string> shown = TraceOf("screen");
  // One line for the logo appearing and one for it hiding; the paused game adds no others.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("\"LogoScreen\""), std::string::npos);
}

TEST_F(CommonUITest, ALogoHiddenEarlyStillEndsTheStartUpExactlyOnce) {
  CommonLayer l = SpawnCommonLayer();
  int ends = 0;
  l.logo->DeactivateAction.Add([&] { ++ends; });
  ctx.Step(10);
  // Hiding the object before its time is up must still fire DeactivateAction, because listeners
  // wait for it to go on.
  l.logo->Owner().SetActive(false);
  EXPECT_EQ(ends, 1);
  l.logo->Owner().SetActive(true);
  // 200 frames are about 3.3 s, longer than the logo's 2 s, so a second ending from the
  // reactivated logo would show up here.
  ctx.Step(200);
  EXPECT_EQ(ends, 1);
}

// [screen host]

class TestScreen : public BaseScreen {
 public:
  // The counters record which calls the host passes on. OnClickBackButton does nothing else, so a
  // screen stays shown after back and the host's choice can be read from the counts alone.
  int inits = 0;
  int backs = 0;
  void Init() override { ++inits; }
  void Show() override { Owner().SetActive(true); }
  void OnClickBackButton() override { ++backs; }
};
// Being a TestScreen as well, it gives the host two candidates when asked for a TestScreen.
class OtherScreen final : public TestScreen {};
class TestHost final : public BaseUI {};

TEST_F(CommonUITest, AHostMakesNamedScreensInitialisesThemAndGivesBackToTheTopmost) {
  // These types belong to the test, so they are registered by name here before the templates use
  // them.
  engine::ComponentRegistry::Instance().Register<TestScreen>("TestScreen");
  engine::ComponentRegistry::Instance().Register<OtherScreen>("OtherScreen");
  // The vector owns the templates while the host receives plain pointers to them, so it must stay
  // alive until the host has made its screens.
  std::vector<std::unique_ptr<engine::Template>> templates;
  for (const char* name : {"First", "Second"}) {
    auto t = std::make_unique<engine::Template>(name);
    engine::GameObject& root = t->Space().Create(name);
    root.GetTransform().AddRect();
    if (std::string(name) == "First")
      root.AddComponent<TestScreen>();
    else
      root.AddComponent<OtherScreen>();
    t->SetRoot(root);
    templates.push_back(std::move(t));
  }
  engine::GameObject& hostObject = Rect("Host", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  // Inactive until the template list is filled, because the host makes its screens when it is
  // activated.
  hostObject.SetActive(false);
  hostObject.AddComponent<engine::Canvas>();
  auto* host = hostObject.AddComponent<TestHost>();
  for (auto& t : templates) host->screenTemplates.emplace_back(t.get());
  hostObject.SetActive(true);

  ASSERT_EQ(host->screens.size(), 2u);
  EXPECT_EQ(host->screens[0].Get()->Name(), "First") << "no (Clone) suffix";
  EXPECT_TRUE(host->screens[1].Get()->Owner().ActiveSelf()) << "active until Init";
  // Init runs each screen's own Init once and hides the screens, which were left active until now.
  host->Init();
  auto* first = dynamic_cast<TestScreen*>(host->screens[0].Get());
  auto* second = host->GetScreen<OtherScreen>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->inits, 1);
  EXPECT_FALSE(first->Owner().ActiveSelf());
  // Both screens match this type by inheritance; the first in the list is the one returned.
  EXPECT_TRUE(host->GetScreen<TestScreen>() == first);

  host->OnClickBackButton();
  EXPECT_EQ(first->backs + second->backs, 0) << "nothing shown, nothing to go back from";
  host->ShowScreen<TestScreen>();
  host->ShowScreen<OtherScreen>();
  host->OnClickBackButton();
  EXPECT_EQ(second->backs, 1) << "the last screen is the topmost";
  EXPECT_EQ(first->backs, 0);
  EXPECT_EQ(host->GetScreen<CautionScreen>(), nullptr);
  EXPECT_TRUE(Logged("has no screen of type CautionScreen"));
  // The template's root had just a default rect, so these stretched anchors come from the host.
  const engine::RectTransformData* rect = second->GetTransform().RectData();
  EXPECT_EQ(rect->anchorMax, (engine::Vector2{1, 1})) << "stretched over the host";
}

}  // namespace
}  // namespace framework
