/*
 * Keeps the card panel's original size and position from Awake; each LateUpdate then compares the
 * offer's active flag with the state last applied, so the panel is written only when the two
 * differ.
 */
#include "game/stage/fail_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/core/sound_manager.h"

namespace game {

void FailScreen::Awake() {
  ResultScreen::Awake();
  if (const engine::Transform* panel = cardPanel.Get(); panel && panel->HasRect()) {
    panelSize_ = panel->RectData()->sizeDelta;
    panelPosition_ = panel->RectData()->anchoredPosition;
  }
}

void FailScreen::OnEnable() { framework::SoundManager::PlaySource(loseSound.Get()); }

void FailScreen::LateUpdate() {
  const engine::GameObject* offer = skipOffer.Get();
  const bool offered = offer && offer->ActiveSelf();
  engine::Transform* panel = cardPanel.Get();
  if (offered == grown_ || !panel || !panel->HasRect()) return;
  grown_ = offered;
  // The top edge stays where it is: the card's message does not move when the offer comes.
  const float room = offered ? skipOfferRoom : 0.0f;
  // Both values start from the stored originals, so repeated toggles never add up; with a centred
  // pivot, 170 more height and a centre 85 lower leave the top edge in place.
  panel->SetSizeDelta({panelSize_.x, panelSize_.y + room});
  panel->SetAnchoredPosition({panelPosition_.x, panelPosition_.y - room * 0.5f});
}

}  // namespace game
