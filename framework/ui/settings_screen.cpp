/*
 * Runs the settings panel. Awake wires the buttons to their handlers and subscribes to language
 * changes, OnEnable refreshes what may have changed while the panel was hidden, and Update watches
 * for a press on the backdrop. The sound switch is stored by PreferencesManager and the language
 * by LocalizationManager, so icon and label are redrawn from there. Show and the back button only
 * switch the owner object's active state.
 */
#include "framework/ui/settings_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/core/localization_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/language_screen.h"
#include "framework/ui/publishing_pages.h"
#include "framework/ui/screen_visibility.h"

namespace framework {

// A button left unset in the scene data is skipped, so a panel may offer fewer rows.
void SettingsScreen::Awake() {
  if (engine::Button* b = BackButton.Get()) b->onClick.AddListener(*this, [this] { OnClickBackButton(); });
  if (engine::Button* b = SoundButton.Get()) b->onClick.AddListener(*this, [this] { OnClickSoundButton(); });
  if (engine::Button* b = FacebookButton.Get()) b->onClick.AddListener(*this, [this] { OnClickFacebookButton(); });
  if (engine::Button* b = InstagramButton.Get()) b->onClick.AddListener(*this, [this] { OnClickInstagramButton(); });
  if (engine::Button* b = TwitterButton.Get()) b->onClick.AddListener(*this, [this] { OnClickTwitterButton(); });
  if (engine::Button* b = SocialButton.Get()) b->onClick.AddListener(*this, [this] { OnClickSocialButton(); });
  if (engine::Button* b = PrivacyButton.Get()) b->onClick.AddListener(*this, [this] { OnClickPrivacyButton(); });
  if (engine::Button* b = LanguageButton.Get()) b->onClick.AddListener(*this, [this] { OnClickLanguageButton(); });
  LocalizationManager::Changed().Add(*this, [this] { ShowLanguage(); });
}

void SettingsScreen::OnEnable() {
  // The icon tells the truth from the first look, not only after a toggle.
  ShowSoundIcon(PreferencesManager::SoundState());
  ShowLanguage();
  const engine::UISystem* ui = GetSystem<engine::UISystem>();
  // Starts from the pointer's present state: a press still held from opening the panel must not
  // look like a new one to Update and close it at once.
  pointerWasDown_ = ui && ui->Events().Pointer().pressed;
}

void SettingsScreen::Show() { SetScreenShown(Owner(), true); }

void SettingsScreen::OnClickBackButton() { SetScreenShown(Owner(), false); }

void SettingsScreen::Update() {
  const engine::UISystem* ui = GetSystem<engine::UISystem>();
  if (!ui) return;
  const engine::EventSystem& events = ui->Events();
  const engine::PointerEventData& pointer = events.Pointer();
  // Only the step from up to down counts, so a press held for three frames acts in the first. The
  // state is stored before the early return so that releases are recorded too.
  const bool wentDown = pointer.pressed && !pointerWasDown_;
  pointerWasDown_ = pointer.pressed;
  if (!wentDown) return;
  touchResults.clear();
  events.RaycastAll(pointer, touchResults);
  // Only the front hit is tested, so a press on a control lying over "Blind" does not close the
  // panel.
  if (!touchResults.empty())
    if (const engine::GameObject* hit = touchResults.front().gameObject.Get(); hit && hit->Name() == "Blind")
      OnClickBackButton();
}

void SettingsScreen::ShowSoundIcon(bool on) {
  if (engine::Image* image = SoundImage.Get()) image->SetSprite(on ? SoundOn : SoundOff);
}

void SettingsScreen::OnClickSoundButton() {
  const bool on = !PreferencesManager::SoundState();
  ShowSoundIcon(on);
  PreferencesManager::SetSoundState(on);
}

void SettingsScreen::OnClickFacebookButton() { PublishingPages::OpenFacebookPage(); }
void SettingsScreen::OnClickInstagramButton() { PublishingPages::OpenInstagramPage(); }
void SettingsScreen::OnClickTwitterButton() { PublishingPages::OpenTwitterPage(); }

void SettingsScreen::ShowLanguage() {
  engine::Text* label = LanguageLabel.Get();
  if (!label) return;
  const std::string_view spoken = LocalizationManager::Language();
  // A language code absent from the list leaves the label's text as it was.
  for (const LanguageInfo& language : LocalizationManager::Languages())
    if (language.code == spoken) label->SetText(LocalizationManager::Format("settings.language", language.name));
}

void SettingsScreen::OnClickLanguageButton() {
  // The picker is found through a BaseUI at or above this object; a missing host and a missing
  // picker end in the same warning.
  const BaseUI* host = Owner().GetComponentInParent<BaseUI>();
  LanguageScreen* picker = host ? host->GetScreen<LanguageScreen>() : nullptr;
  if (!picker) {
    engine::Log::Warn("SettingsScreen on '{}': no LanguageScreen beside the panel to open", Name());
    return;
  }
  picker->Show();
}

void SettingsScreen::OnClickPrivacyButton() {
  if (!CommonUI::ShowConsentScreen(ConsentSource::Settings))
    engine::Log::Warn("SettingsScreen on '{}': no consent dialog in the common UI layer to ask", Name());
}

void SettingsScreen::OnClickSocialButton() {
  BaseScreen* social = PublishingPages::SocialScreen();
  if (!social) {
    engine::Log::Warn("SettingsScreen on '{}': no social screen in the scene to open", Name());
    return;
  }
  // Hides the panel only once the social screen is found, so a missing one leaves the settings
  // open.
  Hide();
  social->Show();
}

}  // namespace framework
