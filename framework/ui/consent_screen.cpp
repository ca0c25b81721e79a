/*
 * Wires the consent dialog's buttons and turns a YES or NO into one recorded answer. Ask remembers
 * where the question came from, and both answers pass through Answer, which hands that source on.
 */
#include "framework/ui/consent_screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/ui/publishing_pages.h"
#include "framework/ui/screen_visibility.h"

namespace framework {

void ConsentScreen::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.AddListener(*this, [this] { OnClickOkButton(); });
  if (engine::Button* b = noButton.Get()) b->onClick.AddListener(*this, [this] { OnClickNoButton(); });
  if (engine::Button* b = privacyButton.Get()) b->onClick.AddListener(*this, [this] { OnClickPrivacyButton(); });
}

void ConsentScreen::Ask(ConsentSource source) {
  source_ = source;
  SetScreenShown(Owner(), true);
}

void ConsentScreen::Answer(bool granted) {
  // Hidden first, so whatever Consent::Answer sets off finds the dialog already closed.
  SetScreenShown(Owner(), false);
  Consent::Answer(granted, source_);
}

void ConsentScreen::OnClickOkButton() { Answer(true); }
void ConsentScreen::OnClickNoButton() { Answer(false); }
void ConsentScreen::OnClickPrivacyButton() { PublishingPages::OpenPolicyPage(); }

}  // namespace framework
