/*
 * Builds small trees of UI objects in code, drives them with simulated taps and frame steps, and
 * reads back sprites, colours, rects, stored preferences and trace lines. Input travels from the
 * fixture's pointer field through the pointer source to the buttons, and from there to the
 * settings panel and the shared common UI. Components that set themselves up on activation are
 * added to an inactive object, given their fields, and then switched on; the other order would run
 * their set-up on empty fields. The layout tests set the screen size before the first question
 * about the screen class, since that class is measured once per run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/sprite.h"
#include "framework/core/device_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/publishing/register_publishing_components.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/layout_rect_by_resolution.h"
#include "framework/ui/layout_rect_extensions.h"
#include "framework/ui/list_indicator.h"
#include "framework/ui/publishing_pages.h"
#include "framework/ui/resolution_resolver.h"
#include "framework/ui/settings_button.h"
#include "framework/ui/settings_screen.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

using engine::Vector2;

// Tests change the input by assigning the pointer field and stepping the context; no real device
// is involved. The constructor hooks the field up, so a test body can tap straight away.
class ScreensTest : public test::FrameworkTest {
 protected:
  /// A settings panel over a full-screen "Blind", with a sound button at the centre.
  SettingsScreen& SpawnSettings() {
    // Anchors at 0 and 1 with a zero sizeDelta stretch a rect over its whole parent. The canvas,
    // panel and blind all use this.
    engine::GameObject& canvas = Rect("Canvas", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = Rect("SettingsScreen", &canvas.GetTransform(),
                                     {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    // Switched off before the component is added, so that its start-up code waits until the
    // buttons, image and sprites below are assigned.
    panel.SetActive(false);
    // Created ahead of the buttons, so they follow it among the panel's children. The tests count
    // on a tap at a button reaching that button and not the blind that covers the same spot.
    Rect("Blind", &panel.GetTransform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}})
        .AddComponent<engine::Image>();
    auto* settings = panel.AddComponent<SettingsScreen>();
    settings->SoundButton = &AddButton("SoundButton", panel.GetTransform());
    settings->SoundImage = settings->SoundButton.Get()->GetComponent<engine::Image>();
    settings->BackButton = &AddButton("BackButton", panel.GetTransform());
    // Positions are relative to the panel's centre, which is (540, 960) on screen. So this button
    // is tapped at y 960 + 400 = 1360, and the Facebook button at 960 - 400 = 560.
    settings->BackButton.Get()->GetTransform().SetAnchoredPosition({0, 400});
    settings->FacebookButton = &AddButton("FacebookButton", panel.GetTransform());
    settings->FacebookButton.Get()->GetTransform().SetAnchoredPosition({0, -400});
    settings->SoundOn = std::make_shared<engine::Sprite>();
    settings->SoundOff = std::make_shared<engine::Sprite>();
    // The art shows the sound on until the panel says otherwise.
    settings->SoundImage.Get()->SetSprite(settings->SoundOn);
    // One on-off cycle lets the component wake with its fields filled in, then leaves the panel
    // closed so that tests open it themselves through Show().
    panel.SetActive(true);
    panel.SetActive(false);
    return *settings;
  }
  // Plays a press frame and a release frame at one point, each with its own step. The last
  // assignment leaves the pointer idle and is not stepped here; it stops a later step from seeing
  // a second release.
  void Tap(Vector2 at) {
    pointer = {at, true, true, false, false};
    ctx.Step();
    pointer = {at, false, false, true, false};
    ctx.Step();
    pointer = {at, false, false, false, false};
  }
  /// "on", "off", or "other" for the sprite the sound button shows.
  static std::string Icon(const SettingsScreen& s) {
    // Compares the pointers: both sprites are default-made, so nothing but identity tells them
    // apart.
    const engine::SpritePtr shown = s.SoundImage.Get()->Sprite();
    return shown == s.SoundOn ? "on" : shown == s.SoundOff ? "off" : "other";
  }

  ScreensTest() {
    // The lambda reads the member at each call, so assigning to it is enough to change what the
    // next step sees.
    Ui().SetPointerSource([this] { return pointer; });
  }
  engine::PointerFrame pointer;
};

// The switch is stored after the panel has already woken once, so an "off" icon has to come from
// opening the panel and not from its first start-up. Each tap must then change both the stored
// value and the icon.
TEST_F(ScreensTest, TheSoundIconShowsTheStoredStateWhenThePanelOpensAndTheToggleFlipsBoth) {
  SettingsScreen& s = SpawnSettings();
  PreferencesManager::SetSoundState(false);
  s.Show();
  EXPECT_EQ(Icon(s), "off") << "the stored switch, not the art's default";
  Tap({540, 960});
  EXPECT_TRUE(PreferencesManager::SoundState());
  EXPECT_EQ(Icon(s), "on");
  Tap({540, 960});
  EXPECT_FALSE(PreferencesManager::SoundState());
  // The default of -1 separates a stored 0 from a key that was never written.
  EXPECT_EQ(engine::Prefs::GetInt("SoundState", -1), 0);
  EXPECT_EQ(Icon(s), "off");
}

TEST_F(ScreensTest, ATapOnTheBlindClosesThePanelAndATapOnItsControlsDoesNot) {
  SettingsScreen& s = SpawnSettings();
  s.Show();
  Tap({540, 960});
  EXPECT_TRUE(s.Owner().ActiveSelf()) << "the sound button";
  // Near a corner and far from the column of buttons, so the blind takes this tap.
  Tap({100, 100});
  EXPECT_FALSE(s.Owner().ActiveSelf());
  s.Show();
  Tap({540, 1360});
  EXPECT_FALSE(s.Owner().ActiveSelf()) << "the back button";
  // The panel has been opened and closed twice by now; the newest entry is the one that counts.
  std::vector<std::string> screens = TraceOf("screen");
  EXPECT_NE(screens.back().find("\"SettingsScreen\""), std::string::npos);
}

// The same button is tapped under two network states. The trace count staying at 1 after the
// second tap shows that being offline replaces opening the page and does not merely add the
// caution on top.
TEST_F(ScreensTest, SocialButtonsOpenTheirPageOnlineAndTheInternetCautionOffline) {
  CommonLayer l = SpawnCommonLayer();
  SettingsScreen& s = SpawnSettings();
  s.Show();
  platform->network.SetOverride(engine::Reachability::ViaCarrier);
  Tap({540, 560});
  ASSERT_EQ(TraceOf("open_url").size(), 1u);
  EXPECT_NE(TraceOf("open_url")[0].find(PublishManager::FacebookPage), std::string::npos);
  platform->network.SetOverride(engine::Reachability::NotReachable);
  Tap({540, 560});
  EXPECT_EQ(TraceOf("open_url").size(), 1u);
  EXPECT_TRUE(l.internetCaution->Owner().ActiveSelf());
}

// The pages are publishing's, a folder above this one: its registration installs them.
TEST_F(ScreensTest, WithoutPublishingsPagesAButtonOpensNothingAndSaysWhy) {
  SpawnCommonLayer();
  SettingsScreen& s = SpawnSettings();
  s.Show();
  // Online, so that the missing pages are the reason nothing opens and not the network check.
  platform->network.SetOverride(engine::Reachability::ViaCarrier);
  // Puts an empty set in place of the installed pages. The three calls that follow each have to
  // log their own message and leave the panel open.
  PublishingPages::Install({});
  Tap({540, 560});
  CommonUI::OnClickForceUpdateOkButton();
  s.OnClickSocialButton();
  EXPECT_TRUE(TraceOf("open_url").empty());
  EXPECT_TRUE(Logged("no Facebook page to open: framework/publishing is not registered"));
  EXPECT_TRUE(Logged("no product page to open: framework/publishing is not registered"));
  EXPECT_TRUE(Logged("no social screen in the scene to open"));
  EXPECT_TRUE(s.Owner().ActiveSelf());

  // Brings the pages back through the normal registration, and the same tap now opens one.
  RegisterPublishingComponents(engine::ComponentRegistry::Instance());
  Tap({540, 560});
  EXPECT_EQ(TraceOf("open_url").size(), 1u) << "registering publishing installs its pages";
}

// The row is activated after its children and fields are ready, because that is when the dots are
// collected. The fourth child is inactive and must be left out, giving 3 and not 4.
TEST_F(ScreensTest, PreparedDotsAreCollectedAndMovesStopAtTheEnds) {
  engine::GameObject& row = Rect("Dots", nullptr);
  row.SetActive(false);
  for (const char* name : {"A", "B", "C"}) Rect(name, &row.GetTransform()).AddComponent<engine::Image>();
  Rect("Hidden", &row.GetTransform()).AddComponent<engine::Image>()->Owner().SetActive(false);
  auto* dots = row.AddComponent<ListIndicator>();
  dots->UsePrepared = true;
  dots->selectedColor = engine::Color{1, 0, 0, 1};
  row.SetActive(true);
  ASSERT_EQ(dots->listNum, 3) << "the active children's images";
  // Index 2 is the last of three dots, so moving forward must neither wrap to 0 nor run past the
  // array. Index 0 gets the same check for moving back.
  dots->Show(2);
  dots->Move(true);
  EXPECT_EQ(dots->selectedIndex, 2);
  EXPECT_EQ(dots->indicatorImages[2].Get()->GetColor(), (engine::Color{1, 0, 0, 1}));
  dots->Show(0);
  dots->Move(false);
  EXPECT_EQ(dots->selectedIndex, 0);
  // A move that does succeed has two effects: dot 1 takes the selected colour and dot 0 returns to
  // the deselected one.
  dots->Move(true);
  EXPECT_EQ(dots->indicatorImages[1].Get()->GetColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(dots->indicatorImages[0].Get()->GetColor(), dots->deselectedColor);
}

// A second Init with the same count must reuse the first four dots; making them again would give
// eight children. The template stands outside the row, so it does not add to the child count, and
// it ends up switched off.
TEST_F(ScreensTest, DotsFromATemplateAreMadeOnce) {
  engine::GameObject& row = Rect("Dots", nullptr);
  auto* dots = row.AddComponent<ListIndicator>();
  engine::GameObject& dot = Rect("Dot", nullptr);
  dot.AddComponent<engine::Image>();
  dots->IndicatorObject = &dot;
  dots->Init(4);
  dots->Init(4);
  EXPECT_EQ(dots->indicatorImages.size(), 4u);
  EXPECT_EQ(row.GetTransform().ChildCount(), 4);
  EXPECT_FALSE(dot.ActiveSelf());
}

TEST_F(ScreensTest, ASettingsRowSetsItsIconCaptionAndAddsItsAction) {
  engine::GameObject& row = Rect("Row", nullptr);
  auto* settingsRow = row.AddComponent<SettingsButton>();
  settingsRow->button = &AddButton("Button", row.GetTransform());
  settingsRow->iconImage = Rect("Icon", &row.GetTransform()).AddComponent<engine::Image>();
  settingsRow->nameText = Rect("Name", &row.GetTransform()).AddComponent<engine::Text>();
  std::vector<std::string> ran;
  // Added before Init so that the final order, "earlier" then "row", proves Init appends its
  // action and keeps listeners already there.
  settingsRow->button.Get()->onClick.AddListener([&] { ran.push_back("earlier"); });
  auto icon = std::make_shared<engine::Sprite>();
  // Icon and caption get different colours, so swapping the two arguments would fail the checks
  // below.
  settingsRow->Init("Music", icon, [&] { ran.push_back("row"); }, engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1});
  EXPECT_EQ(settingsRow->iconImage.Get()->Sprite(), icon);
  EXPECT_EQ(settingsRow->iconImage.Get()->GetColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(settingsRow->nameText.Get()->GetText(), "Music");
  EXPECT_EQ(settingsRow->nameText.Get()->GetColor(), (engine::Color{0, 0, 1, 1}));
  settingsRow->button.Get()->Press();
  EXPECT_EQ(ran, (std::vector<std::string>{"earlier", "row"}));
  auto other = std::make_shared<engine::Sprite>();
  settingsRow->SetIcon(other);
  EXPECT_EQ(settingsRow->iconImage.Get()->Sprite(), other);
}

// [layouts]

TEST_F(ScreensTest, ScreenClassesByRatio) {
  struct Case {
    int w, h;
    bool standard, galaxy, galaxyTab, ipad;
  };
  // Height over width decides the class. The first four ratios are about 1.78, 2.06, 1.6 and 1.33;
  // the round ones, 1.7, 1.9 and 1.45, narrow the limits. So iPad ends somewhere from 1.33 to
  // 1.45, Galaxy Tab from 1.6 to 1.7, and standard from 1.78 to 1.9.
  for (const Case& c : std::vector<Case>{{1080, 1920, true, false, false, false},
                                         {1080, 2220, false, true, false, false},
                                         {1600, 2560, false, false, true, false},
                                         {1536, 2048, false, false, false, true},
                                         {1000, 1700, true, false, false, false},
                                         {1000, 1900, false, true, false, false},
                                         {1000, 1450, false, false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Relaunch();  // a phone of that screen: the device manager measures once per run
    // Has to come after the relaunch and before the first question below, which fixes the measured
    // ratio for the run.
    engine::Screen::Set(c.w, c.h, 420);
    EXPECT_EQ(DeviceManager::StandardScreen(), c.standard);
    EXPECT_EQ(DeviceManager::GalaxyScreen(), c.galaxy);
    EXPECT_EQ(DeviceManager::GalaxyTabScreen(), c.galaxyTab);
    EXPECT_EQ(DeviceManager::IpadScreen(), c.ipad);
  }
}

// 2340 / 1080 is about 2.17, a Galaxy ratio, and the test makes no device manager before the
// layout asks for it. A zero in a position means "keep the design": {0, 120} over (35, 80) gives
// (35, 120).
TEST_F(ScreensTest, TheRatioIsReadyForLayoutsMadeBeforeTheDeviceManager) {
  engine::Screen::Set(1080, 2340, 420);
  engine::GameObject& o = Rect("Title", nullptr, {.anchoredPosition = {35, 80}});
  o.SetActive(false);
  auto* layout = o.AddComponent<LayoutRectByResolution>();
  layout->posGalaxy = {0, 120};
  layout->scaleGalaxy = 0.8f;
  // Far from any expected value, so choosing the wrong class would show at once.
  layout->posStandard = {999, 999};
  o.SetActive(true);
  EXPECT_EQ(o.GetTransform().RectData()->anchoredPosition, (Vector2{35, 120}));
  EXPECT_EQ(o.GetTransform().LocalScale().x, 0.8f);
  layout->posGalaxy = {1, 1};
  layout->Init();
  EXPECT_EQ(o.GetTransform().RectData()->anchoredPosition, (Vector2{35, 120})) << "once only";
}

TEST_F(ScreensTest, InsetsMoveEdgesInwardsAndFullScreenCoversTheParent) {
  engine::GameObject& o = Rect("Panel", nullptr,
                               {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 0}, .sizeDelta = {0, 0}});
  engine::Transform& t = o.GetTransform();
  // The innermost call runs first, and each returns the transform for the next: left 10, right 20,
  // top 30, bottom 40. Right and top insets pull the upper corner inwards, hence the negative
  // OffsetMax.
  LayoutRectExtensions::Bottom(LayoutRectExtensions::Top(LayoutRectExtensions::Right(LayoutRectExtensions::Left(t, 10), 20), 30), 40);
  EXPECT_EQ(t.OffsetMin(), (Vector2{10, 40}));
  EXPECT_EQ(t.OffsetMax(), (Vector2{-20, -30}));
  // Scale and anchors are spoiled on purpose, so SetFullScreen has to reset them as well as the
  // offsets.
  t.SetLocalScale({2, 2, 2});
  t.SetAnchorMin({0.3f, 0.3f});
  LayoutRectExtensions::SetFullScreen(t);
  EXPECT_EQ(t.RectData()->anchorMin, (Vector2{0, 0}));
  EXPECT_EQ(t.RectData()->anchorMax, (Vector2{1, 1}));
  EXPECT_EQ(t.OffsetMin(), (Vector2{0, 0}));
  EXPECT_EQ(t.OffsetMax(), (Vector2{0, 0}));
  EXPECT_EQ(t.LocalScale(), (engine::Vector3{1, 1, 1}));
}

// 2048 / 1536 is about 1.33, so the iPad record applies. Zeros are judged per component: Size
// {300, 0} over (100, 200) gives (300, 200), and a zero Pos leaves (5, 6) alone.
TEST_F(ScreensTest, AResolverAppliesItsClassRecordAndZerosKeepTheDesign) {
  engine::Screen::Set(1536, 2048, 420);
  engine::GameObject& o = Rect("Board", nullptr, {.anchoredPosition = {5, 6}, .sizeDelta = {100, 200}});
  o.SetActive(false);
  auto* r = o.AddComponent<ResolutionResolver>();
  r->ipad = {.Pos = {0, 0}, .Scale = 0, .Size = {300, 0}, .OffsetHorizontal = {0, 0}, .OffsetVertical = {0, 0}};
  o.SetActive(true);
  EXPECT_EQ(r->CurResolutionInfo(), &r->ipad);
  EXPECT_EQ(o.GetTransform().RectData()->sizeDelta, (Vector2{300, 200}));
  EXPECT_EQ(o.GetTransform().RectData()->anchoredPosition, (Vector2{5, 6}));

  // The same record on an object placed by its local position: x becomes 7, the zero y keeps 2,
  // and z goes from 3 to 0. Scale 2 applies to all three axes.
  engine::GameObject& world = ctx.Spawn("Prop");
  world.GetTransform().SetLocalPosition({1, 2, 3});
  world.SetActive(false);
  auto* wr = world.AddComponent<ResolutionResolver>();
  wr->ipad.Pos = {7, 0};
  wr->ipad.Scale = 2;
  world.SetActive(true);
  EXPECT_EQ(world.GetTransform().LocalPosition(), (engine::Vector3{7, 2, 0}));
  EXPECT_EQ(world.GetTransform().LocalScale(), (engine::Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace framework
