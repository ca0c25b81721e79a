// Every screen, dialog and panel of the shipped game, in each of its languages and on each screen
// class: every text stays inside its box (its glyphs inside its rect, at its floor size or above,
// wrapped only where shrinking to the floor was not enough), the elements stay on the screen and
// apart, and no text is missing from a table. And on each screen class, measured from that
// device's dpi, every button is at least 48 dp on each side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/platform/device_profile.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "framework/core/consent.h"
#include "framework/core/localization_manager.h"
#include "framework/ui/common_ui.h"
#include "game/stage/play_coach.h"
#include "tests/game/stage/screen_geometry.h"

namespace game::test {
namespace {

/// A screen class by a device of it (data/device/<profile>.json gives the screen and its dpi).
struct Device {
  const char* profile;
};

void PrintTo(const Device& d, std::ostream* os) { *os << d.profile; }

const Device kDevices[] = {{"phone_16x9"},  {"phone_19x9"},   {"phone_20x9"}, {"tablet_16x10"},
                           {"tablet_4x3"},  {"foldable_5x4"}, {"desktop_16x9"}};

engine::DeviceProfile Profile(const Device& d) {
  engine::DeviceProfileResult loaded = engine::LoadDeviceProfile(ShippedData() / "device" / (std::string(d.profile) + ".json"));
  EXPECT_TRUE(loaded.Ok()) << loaded.error;
  return loaded.profile;
}

/// The shipped game on one device, and a walk through everything it shows.
class EveryScreen : public ScreenGeometryTest {
 protected:
  explicit EveryScreen(const engine::DeviceProfile& device)
      : ScreenGeometryTest(device.screenWidth.value_or(1080), device.screenHeight.value_or(1920),
                           device.dpi.value_or(420.0f)),
        dpi(device.dpi.value_or(420.0f)) {
    logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warn) warnings.emplace_back(line);
    });
  }
  ~EveryScreen() override { engine::Log::RemoveSink(logSink); }

  /// `pointers`: what points into the scene on purpose (the markers, the hand), not laid out.
  using Check = std::function<void(const engine::Transform& root, std::string_view where,
                                   const std::vector<const engine::Transform*>& pointers)>;

  /// Shows every screen, dialog and panel in turn, and checks each with `check` once it has
  /// settled: the start screen, the consent question, the settings panel, the language picker, the
  /// social offer and its reward, the exit, internet, ad and update dialogs, the rating and its
  /// feedback question, the logo, the play screen with each hint, the fail card with the skip
  /// offer, the complete card with each state of the house-ad view, the test ad and the laugh sign.
  void VisitEveryScreen(const Check& check) {
    // The gas stage hangs a clock on the wall, near the title.
    ASSERT_NO_FATAL_FAILURE(LoadMain(R"("stages/gas_can.json", "stages/chair_pull.json")"));
    ctx.Step(30);
    check(mainScreen->GetTransform(), "start screen", {});
    framework::CommonUI::ShowConsentScreen(framework::ConsentSource::Settings);
    Settle();
    check(Object("Framework/CommonUI/ConsentScreen"), "consent", {});
    TapTarget("button:no");

    TapTarget("button:settings");
    Settle();
    check(Object("PopupCanvas/SettingsScreen"), "settings", {});
    TapTarget("PopupCanvas/SettingsScreen/LanguageButton");
    Settle();
    check(Object("PopupCanvas/LanguageScreen"), "language picker", {});
    TapTarget("PopupCanvas/LanguageScreen/BackButton");
    ctx.Step(5);
    TapTarget("PopupCanvas/SettingsScreen/SocialButton");
    Settle();
    check(Object("PopupCanvas/SocialScreen"), "social offer", {});
    engine::GameObject& taken = Object("PopupCanvas/SocialScreen/Taken").Owner();
    taken.SetActive(true);
    Settle();
    check(taken.GetTransform(), "social reward taken", {});
    taken.SetActive(false);
    TapTarget("button:close");
    ctx.Step(5);

    framework::CommonUI::ShowExitScreen();
    Settle();
    check(Object("Framework/CommonUI/ExitScreen"), "exit", {});
    framework::CommonUI::CloseExitScreen();
    framework::CommonUI::ShowInternetCautionScreen();
    Settle();
    check(Object("Framework/CommonUI/InternetCautionScreen"), "internet caution", {});
    TapTarget("button:ok");
    framework::CommonUI::ShowAdCautionScreen();
    Settle();
    check(Object("Framework/CommonUI/CautionScreen"), "ad caution", {});
    framework::CommonUI::ShowForceUpdateScreen();
    Settle();
    check(Object("Framework/CommonUI/CautionScreen"), "force update", {});
    Object("Framework/CommonUI/CautionScreen").Owner().SetActive(false);
    framework::CommonUI::ShowRateAppScreen(nullptr);
    Settle();
    check(Object("Framework/CommonUI/RateAppScreen"), "rating", {});
    TapTarget("Framework/CommonUI/RateAppScreen/RateAppBox/Star2");
    TapTarget("button:ok");
    Settle();
    check(Object("Framework/CommonUI/RateAppScreen"), "feedback question", {});
    TapTarget("button:no");
    ctx.Step(5);
    engine::GameObject& logo = Object("Framework/CommonUI/LogoScreen").Owner();
    logo.SetActive(true);
    ctx.Step(5);
    check(logo.GetTransform(), "logo", {});
    logo.SetActive(false);

    TapTarget("button:start");
    ctx.Step(30);
    const PlayCoach* coach = playScreen->GetComponent<PlayCoach>();
    ASSERT_NE(coach, nullptr);
    std::vector<const engine::Transform*> pointers{coach->hand.Get()};
    for (auto& marker : playScreen->answerPoints) pointers.push_back(marker.Get());
    check(playScreen->GetTransform(), "play screen", pointers);
    coach->usualLine->SetActive(false);
    coach->hintView->SetActive(true);
    for (const std::string* hint : {&coach->nearestHint, &coach->otherKnobHint, &coach->leanFirstHint, &coach->goRoundHint}) {
      coach->hintText->SetKey(*hint);
      ctx.Step(20);
      check(coach->hintView->GetTransform(), *hint, {});
    }
    coach->hintView->SetActive(false);
    coach->usualLine->SetActive(true);

    ASSERT_NO_FATAL_FAILURE(LoseThePrank());
    failScreen->skipOffer->SetActive(true);
    ctx.Step(40);
    check(failScreen->GetTransform(), "fail card with the skip offer", {});

    ASSERT_NO_FATAL_FAILURE(WinFromTheFailCard());
    ctx.Step(60);
    check(completeScreen->GetTransform(), "complete card", {});
    engine::GameObject& houseAd = Object("Canvas/CompleteScreen/HouseAdNative").Owner();
    houseAd.SetActive(true);
    for (const char* state : {"Ad", "NoAd", "Loading", "ComingSoon"}) {
      for (const char* other : {"Ad", "NoAd", "Loading", "ComingSoon"})
        houseAd.GetTransform().Find(other)->Owner().SetActive(std::string_view(other) == state);
      ctx.Step(3);
      check(houseAd.GetTransform(), std::string("house ad: ") + state, {});
    }

    for (const char* part : {"ads/test_ad_screen.json", "stages/parts/laugh_bubble.json"}) {
      engine::LoadError error;
      const engine::Template* made = engine::Assets::Instance().LoadTemplate(part, error);
      ASSERT_NE(made, nullptr) << error.ToString();
      engine::GameObject* shown = ctx.Rt().Instantiate(*made);
      ASSERT_NE(shown, nullptr);
      for (const char* kind : {"Personalised", "NotPersonalised"})
        if (engine::Transform* label = shown->GetTransform().Find(kind)) label->Owner().SetActive(true);
      ctx.Step(3);
      check(shown->GetTransform(), part, {});
      engine::Destroy(shown);
      ctx.Step();
    }
  }

  void Settle() { ctx.Step(20); }

  const float dpi;
  std::vector<std::string> warnings;

 private:
  engine::Log::SinkId logSink = 0;
};

// [texts that fit]

class ScreenTextsFit : public EveryScreen, public ::testing::WithParamInterface<std::tuple<std::string_view, Device>> {
 protected:
  ScreenTextsFit() : EveryScreen(Profile(std::get<1>(GetParam()))) {
    engine::Prefs::SetString("Language", std::get<0>(GetParam()));
  }

  /// Every text shown under `root` inside its rect, at its floor or above.
  void ExpectTextsFit(const engine::Transform& root, std::string_view where) {
    std::vector<engine::Text*> texts;
    root.Owner().GetComponentsInChildren(texts);
    for (engine::Text* text : texts) {
      if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
      const std::string name = PathOf(text->GetTransform());
      EXPECT_FALSE(text->Layout().belowFloor)
          << where << ": " << name << " \"" << text->GetText() << "\" fits only at size " << text->Layout().fontSizeUsed;
      EXPECT_EQ(text->Layout().visibleLines, static_cast<int>(text->Layout().lines.size()))
          << where << ": " << name << " \"" << text->GetText() << "\" loses lines";
      const engine::Rect box = text->GetRect();
      for (const engine::UIVertex& v : text->Mesh().Vertices()) {
        const bool inside = v.position.x >= box.XMin() - 0.5f && v.position.x <= box.XMax() + 0.5f &&
                            v.position.y >= box.YMin() - 0.5f && v.position.y <= box.YMax() + 0.5f;
        if (inside) continue;
        ADD_FAILURE() << where << ": " << name << " \"" << text->GetText() << "\" leaves its box at ("
                      << v.position.x << ", " << v.position.y << ")";
        break;
      }
    }
  }
};

TEST_P(ScreenTextsFit, EveryTextStaysInItsBoxAndTheScreensStayLaidOut) {
  VisitEveryScreen([this](const engine::Transform& root, std::string_view where,
                          const std::vector<const engine::Transform*>& pointers) {
    ExpectTextsFit(root, where);
    ExpectLaidOut(Elements(root, pointers), where);
  });
  EXPECT_EQ(framework::LocalizationManager::Language(), std::get<0>(GetParam()));
  for (const std::string& w : warnings)
    EXPECT_TRUE(w.find("text") == std::string::npos || w.find("table") == std::string::npos) << w;
  for (const std::string& w : warnings) EXPECT_EQ(w.find("under its floor"), std::string::npos) << w;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageOnEveryScreenClass, ScreenTextsFit,
                         ::testing::Combine(::testing::Values("en", "es", "pt-BR", "de", "fr"),
                                            ::testing::ValuesIn(kDevices)),
                         [](const auto& p) {
                           std::string name = std::string(std::get<0>(p.param)) + "_" + std::get<1>(p.param).profile;
                           std::erase(name, '-');
                           return name;
                         });

// [touch targets]

class TouchTargets : public EveryScreen, public ::testing::WithParamInterface<Device> {
 protected:
  TouchTargets() : EveryScreen(Profile(GetParam())) {}
};

TEST_P(TouchTargets, EveryButtonIsAtLeast48dpOnEachSide) {
  const float minimum = 48.0f * dpi / 160.0f;  // pixels
  int measured = 0;
  VisitEveryScreen([&](const engine::Transform& root, std::string_view where, const auto&) {
    std::vector<engine::Button*> buttons;
    root.Owner().GetComponentsInChildren(buttons);
    for (const engine::Button* button : buttons) {
      if (!button->IsActiveAndEnabled()) continue;  // a disabled button is still a place to press
      const Box box = RectBox(button->GetTransform());
      ++measured;
      EXPECT_TRUE(box.x1 - box.x0 >= minimum - 0.5f && box.y1 - box.y0 >= minimum - 0.5f)
          << where << ": " << Describe(box) << " is " << (box.x1 - box.x0) * 160.0f / dpi << " x "
          << (box.y1 - box.y0) * 160.0f / dpi << " dp";
    }
  });
  EXPECT_GT(measured, 40) << "every screen's buttons were measured";
}

INSTANTIATE_TEST_SUITE_P(EveryScreenClass, TouchTargets, ::testing::ValuesIn(kDevices),
                         [](const auto& p) { return std::string(p.param.profile); });

}  // namespace
}  // namespace game::test
