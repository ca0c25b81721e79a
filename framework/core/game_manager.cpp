#include "framework/core/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_space.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/platform/platform_services.h"
#include "framework/core/common_ui_base.h"
#include "framework/core/consent.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"
#include "framework/core/sound_manager.h"

namespace framework {

GameManager* GameManager::Instance() { return LiveInstance(instance_); }

void GameManager::SetPause(bool value) {
  pause_ = value;
  engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
}

void GameManager::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  if (engine::Runtime* runtime = Owner().Space().Owner()) runtime->DontDestroyOnLoad(Owner());
  if (engine::PlatformServices* platform = RunServices::Platform()) {
    // The window's close button and the system's quit request end the run as the exit dialog's
    // YES does; in the background the game holds still, as a phone game does.
    platform->application.SetWantsToQuit([] { return true; });
    platform->application.SetRunInBackground(false);
  }
  // Before the day counting can move the last access.
  const engine::DateTime now = RunServices::LocalNow();
  PreferencesManager::SetOfflineTime(
      std::chrono::seconds(now.ToSeconds() - PreferencesManager::LastAccessDateTime().ToSeconds()));
  playedTodayGame_ = false;
  commonUI = Owner().GetComponentInChildren<CommonUIBase>(true);
  if (!commonUI.Get()) {
    engine::Log::Warn("GameManager on '{}' has no CommonUI among its children: the back key goes to the game only",
                      Name());
    return;
  }
  if (engine::Action<>* logoEnd = commonUI.Get()->LogoEndAction()) {
    logoEnd->Add(*this, [this] { EndLogoScreen(); });
    waitsForLogo_ = true;
  }
}

void GameManager::Start() {
  if (Instance() != this) return;
  // The answer the run starts with, before any component acts on it.
  Consent::TraceStartingAnswer();
  CheckNextDay();
  // No logo to wait for: the start-up ends now, once every manager of the scene exists.
  if (!waitsForLogo_) EndLogoScreen();
}

void GameManager::Update() {
  if (RunServices::BackKeyDown()) OnClickBackButton();
}

void GameManager::CheckNextDay() {
  using PM = PreferencesManager;
  if (!PM::CheckAfterDayAccess()) return;
  // Before the last access moves to today. Counters stop at the int's top rather than wrap.
  PM::SetAccessDayInRowNum(PM::CheckVeryNextDayAccess() ? engine::Mathf::AddSaturated(PM::AccessDayInRowNum(), 1) : 1);
  PM::UpdateLastAccess();
  PM::SetAccessDayNum(engine::Mathf::AddSaturated(PM::AccessDayNum(), 1));
  PM::SetTodayRateApp(false);
}

void GameManager::UpdateLastAccessAndSendNotification() {
  if (GameManager* m = Instance()) m->CheckNextDay();
  PreferencesManager::UpdateLastAccess();
}

engine::SequenceHandle GameManager::StartStaticRoutine(engine::Sequence routine) {
  GameManager* m = Instance();
  if (!m) {
    engine::Log::Warn("no GameManager: a class-level routine is dropped");
    return {};
  }
  return m->StartSequence(std::move(routine));
}

void GameManager::QuitApplication() { RunServices::Quit(); }

void GameManager::OnClickBackButton() {
  if (CommonUIBase* ui = commonUI.Get(); ui && ui->OnClickBackButton()) return;
  if (BackButtonAction) BackButtonAction();
}

void GameManager::EndLogoScreen() {
  SoundManager::RestoreSoundState();
  // The question comes before any play, over whatever the game shows first.
  if (CommonUIBase* ui = commonUI.Get(); Consent::NeedsAsking() && ui && !ui->AskConsent()) {
    engine::Log::Warn("the common UI layer on '{}' has no consent dialog: ads stay non-personalised and play "
                      "unmeasured until the player answers in the settings",
                      ui->Name());
  }
  if (EndLogoScreenAction) EndLogoScreenAction();
}

}  // namespace framework
