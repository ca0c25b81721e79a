/*
 * Builds the picker's rows by copying one template button, then colours them and reacts to taps.
 * Awake must have run before Show has rows to mark; each Show repaints them, because the language
 * may have changed since the last opening. A tap carries the language's index back to
 * OnClickLanguage, which looks it up again in LocalizationManager::Languages().
 */
#include "framework/ui/language_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_space.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization_manager.h"
#include "framework/ui/screen_visibility.h"

namespace framework {

void LanguageScreen::Awake() {
  if (engine::Button* b = BackButton.Get()) b->onClick.AddListener(*this, [this] { OnClickBackButton(); });
  engine::Button* model = languageButton.Get();
  engine::Runtime* runtime = Owner().Space().Owner();
  if (!model || !runtime) {
    engine::Log::Warn("LanguageScreen on '{}' has no languageButton to make its rows from", Name());
    return;
  }
  engine::GameObject& template_ = model->Owner();
  // Kept so that MarkSpokenLanguage can give a row its plain colour back; a template without an
  // image leaves it white.
  if (const engine::Image* image = template_.GetComponent<engine::Image>()) rowColor_ = image->GetColor();
  const engine::RectTransformData* rect = template_.GetTransform().RectData();
  const engine::Vector2 first = rect ? rect->anchoredPosition : engine::Vector2{};
  const auto languages = LocalizationManager::Languages();
  for (size_t i = 0; i < languages.size(); ++i) {
    engine::GameObject* row = runtime->Instantiate(template_);
    if (!row) continue;
    row->GetTransform().SetParent(template_.GetTransform().Parent(), false);
    row->SetName(std::string(languages[i].code));
    // Row i sits i spacings below the template: from y 300 with the default 150, the first three
    // rows land at 300, 150 and 0.
    row->GetTransform().SetAnchoredPosition({first.x, first.y - rowSpacing * static_cast<float>(i)});
    if (engine::Text* label = row->GetComponentInChildren<engine::Text>()) label->SetText(std::string(languages[i].name));
    engine::Button* button = row->GetComponent<engine::Button>();
    // The index is captured by value, since the loop variable is gone when the tap comes.
    if (button) button->onClick.AddListener(*this, [this, i] { OnClickLanguage(i); });
    row->SetActive(true);
    rows.emplace_back(button);
  }
  // Hidden only after the copying; the rows were activated one by one, so they stay visible.
  template_.SetActive(false);
}

void LanguageScreen::MarkSpokenLanguage() {
  const auto languages = LocalizationManager::Languages();
  const std::string_view spoken = LocalizationManager::Language();
  for (size_t i = 0; i < rows.size() && i < languages.size(); ++i)
    if (engine::Button* row = rows[i].Get())
      if (engine::Image* image = row->GetComponent<engine::Image>())
        image->SetColor(languages[i].code == spoken ? selectedColor : rowColor_);
}

void LanguageScreen::Show() {
  MarkSpokenLanguage();
  SetScreenShown(Owner(), true);
}

void LanguageScreen::OnClickBackButton() { SetScreenShown(Owner(), false); }

void LanguageScreen::OnClickLanguage(size_t index) {
  const auto languages = LocalizationManager::Languages();
  // An index past the list changes nothing and leaves the picker open.
  if (index >= languages.size()) return;
  LocalizationManager::SetLanguage(languages[index].code);
  SetScreenShown(Owner(), false);
}

}  // namespace framework
