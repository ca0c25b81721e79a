/*
 * Turns taps on a row of stars into a rating and reports the outcome through actions. The stars
 * themselves hold the rating: OnClickStar lights them and Submit counts them again. Not now and
 * back both end in Close, whereas Submit leaves hiding the panel to its subscriber.
 */
#include "framework/publishing/rate_app_box.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/preferences_manager.h"
#include "framework/publishing/rate_star.h"

namespace framework {

void RateAppBox::Awake() {
  // Buttons count from 0 and ratings from 1, so the third button, index 2, reports 3.
  for (size_t i = 0; i < rateStarButtons.size(); ++i)
    if (engine::Button* b = rateStarButtons[i].Get())
      b->onClick.AddListener(*this, [this, n = static_cast<int>(i) + 1] { OnClickStar(n); });
  if (engine::Button* b = notNowButton.Get()) b->onClick.AddListener(*this, [this] { OnClickNotNowButton(); });
  if (engine::Button* b = submitButton.Get()) b->onClick.AddListener(*this, [this] { OnClickSubmitButton(); });
}

void RateAppBox::Start() { SetSubmitButtonActive(false); }

void RateAppBox::Show(std::function<void()> notNowAction) {
  NotNowAction = std::move(notNowAction);
  Owner().SetActive(true);
  OnClickStar(0);
}

void RateAppBox::SetSubmitButtonActive(bool value) {
  if (engine::Button* b = submitButton.Get()) b->interactable = value;
  if (engine::Text* t = submitText.Get()) {
    engine::Color c = t->GetColor();
    c.a = value ? 1.0f : kDisabledSubmitAlpha;
    t->SetColor(c);
  }
}

// Lights the stars with an index below the number: 3 lights 0, 1 and 2 and clears the rest, and 0
// clears them all.
void RateAppBox::OnClickStar(int clickedNum) {
  SetSubmitButtonActive(clickedNum != 0);
  for (size_t i = 0; i < rateStars.size(); ++i)
    if (RateStar* star = rateStars[i].Get()) star->Rate(static_cast<int>(i) < clickedNum);
}

void RateAppBox::OnClickSubmitButton() {
  PreferencesManager::SetRateApp(true);
  int lit = 0;
  // Counting stops at the first star that is missing or unlit.
  for (const engine::Ref<RateStar>& ref : rateStars) {
    const RateStar* star = ref.Get();
    if (!star || !star->rate) break;
    ++lit;
  }
  SubmitAction.Invoke(lit);
}

void RateAppBox::OnClickNotNowButton() {
  if (NotNowAction) NotNowAction();
  Close();
}

void RateAppBox::OnClickBackButton() { Close(); }

void RateAppBox::Close() {
  Owner().SetActive(false);
  CloseAction.Invoke();
}

}  // namespace framework
