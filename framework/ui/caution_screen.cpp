/*
 * Shows a message and keeps one callback for each answer until the next Show replaces it. The full
 * Show sets texts, No button and callbacks; the shorter ones reuse whatever the last full call or
 * the scene left in place. Each button handler hides the dialog first and then runs its callback.
 */
#include "framework/ui/caution_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/screen_visibility.h"

namespace framework {

namespace {

// Only a missing text hides the label; an empty string still shows it, with nothing written.
void ShowLabel(engine::Text* label, const std::optional<std::string>& text) {
  if (!label) return;
  label->Owner().SetActive(text.has_value());
  if (text) label->SetText(*text);
}

}  // namespace

void CautionScreen::Awake() {
  if (engine::Button* ok = okButton.Get()) ok->onClick.AddListener(*this, [this] { OnClickOkButton(); });
  if (engine::Button* no = noButton.Get()) no->onClick.AddListener(*this, [this] { OnClickNoButton(); });
}

void CautionScreen::Show(const std::optional<std::string>& headText, const std::optional<std::string>& bodyText,
                         Callback okCallback, Callback noCallback, bool setNoButton) {
  ShowLabel(head.Get(), headText);
  ShowLabel(body.Get(), bodyText);
  if (engine::Button* no = noButton.Get()) no->Owner().SetActive(setNoButton);
  okButtonCallback = std::move(okCallback);
  noButtonCallback = std::move(noCallback);
  SetScreenShown(Owner(), true);
}

void CautionScreen::Show(Callback okCallback) {
  okButtonCallback = std::move(okCallback);
  SetScreenShown(Owner(), true);
}

void CautionScreen::Show(Callback okCallback, Callback noCallback) {
  okButtonCallback = std::move(okCallback);
  noButtonCallback = std::move(noCallback);
  SetScreenShown(Owner(), true);
}

// Also called from code, when the back key closes a dialog that offers no No.
void CautionScreen::OnClickOkButton() {
  SetScreenShown(Owner(), false);
  // A copy: the callback may show this dialog again and replace it.
  if (Callback callback = okButtonCallback) callback();
}

void CautionScreen::OnClickNoButton() {
  SetScreenShown(Owner(), false);
  if (Callback callback = noButtonCallback) callback();
}

// Reads the button's own switch, so the answer does not depend on whether the dialog itself is on
// screen.
bool CautionScreen::OffersNo() const {
  const engine::Button* no = noButton.Get();
  return no && no->Owner().ActiveSelf();
}

// Keeps y: a rect at (10, 5) moved to -40 ends at (-40, 5). A transform without rect data is left
// alone.
void CautionScreen::SetAnchoredPositionX(engine::Transform& rect, float posX) {
  if (const engine::RectTransformData* data = rect.RectData()) rect.SetAnchoredPosition({posX, data->anchoredPosition.y});
}

}  // namespace framework
