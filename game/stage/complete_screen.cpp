#include "game/stage/complete_screen.h"

#include "engine/core/game_object.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/publishing/house_ad_native.h"
#include "framework/ui/common_ui.h"

namespace game {

int CompleteScreen::CountTodaysWin() {
  const engine::DateTime now = framework::RunServices::LocalNow();
  const int today = now.year * 10000 + now.month * 100 + now.day;
  if (todayWinsDate_ != today) todayWins_ = 0;
  todayWinsDate_ = today;
  return ++todayWins_;
}

void CompleteScreen::ResetStatics() {
  todayWins_ = 0;
  todayWinsDate_ = 0;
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
  if (today >= rateAppWinOfDay && !PreferencesManager::TodayRateApp() && !PreferencesManager::RateApp()) {
    PreferencesManager::SetTodayRateApp(true);
    framework::CommonUI::ShowRateAppScreen(nullptr);
  }
}

}  // namespace game
