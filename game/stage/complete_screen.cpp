#include "game/stage/complete_screen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/prefs/prefs.h"
#include "framework/animation/ui_number_animation.h"
#include "framework/core/component_extensions.h"
#include "framework/core/localization_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/publishing/house_ad_native.h"
#include "framework/ui/common_ui.h"
#include "game/stage/main_scene.h"

namespace game {

void CompleteScreen::OnEnable() {
  // The children of a screen shown for the first time wake after this call: count a frame later.
  framework::ComponentExtensions::DelayExecute(*this, 0.0f, [this] {
    framework::UINumberAnimation* counter = stageCounter.Get();
    if (!counter) return;
    // The win has already raised the running number to the stage that comes next.
    const int cleared = engine::Mathf::AddSaturated(engine::Prefs::GetInt(MainScene::kStageTotalNumKey, 1), -1);
    // From 1, so that a first stage never reads "STAGE 0"; the number stands where the language
    // puts it.
    constexpr std::string_view kNumber = "{0}";
    const std::string line = framework::LocalizationManager::Text("complete.count");
    const size_t number = line.find(kNumber);
    counter->Init(1, line.substr(0, number), number == std::string::npos ? "" : line.substr(number + kNumber.size()));
    counter->StartAnimation(cleared);
  }, true);
}

int CompleteScreen::CountTodaysWin() {
  const engine::DateTime now = framework::RunServices::LocalNow();
  const int today = now.year * 10000 + now.month * 100 + now.day;
  // A count of another day (or none yet) starts again; whatever the store held, the count stays
  // far from the int limit.
  const bool sameDay = engine::Prefs::GetInt(kTodayWinDateKey, 0) == today;
  const int wins = std::clamp(sameDay ? engine::Prefs::GetInt(kTodayWinNumKey, 0) : 0, 0, 1'000'000) + 1;
  engine::Prefs::SetInt(kTodayWinDateKey, today);
  engine::Prefs::SetInt(kTodayWinNumKey, wins);
  return wins;
}

void CompleteScreen::OnWin(int wins) {
  using framework::PreferencesManager;
  if (framework::HouseAdNative* view = houseAd.Get()) {
    if (houseAdEvery > 0 && wins > 0 && wins % houseAdEvery == 0)
      view->Init();  // hides itself when there is nothing to promote
    else
      view->Owner().SetActive(false);
  }
  const int today = CountTodaysWin();
  if (today < rateAppWinOfDay || PreferencesManager::TodayRateApp() || PreferencesManager::RateApp()) return;
  // Runs only while the screen stays shown: a next press before then leaves "TodayRateApp" unset,
  // so the day's next win asks.
  framework::ComponentExtensions::DelayExecute(*this, rateAppDelay, [] {
    PreferencesManager::SetTodayRateApp(true);
    framework::CommonUI::ShowRateAppScreen(nullptr);
  }, true);
}

}  // namespace game
