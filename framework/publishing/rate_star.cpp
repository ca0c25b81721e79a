/*
 * Draws one star as lit or unlit by tinting its image and showing the border only while unlit;
 * RateAppBox sets it through Rate and reads the flag back.
 */
#include "framework/publishing/rate_star.h"

#include "engine/ui/image.h"

namespace framework {

void RateStar::Awake() { image = GetComponent<engine::Image>(); }

void RateStar::Start() {
  if (engine::Image* i = image.Get()) i->SetColor(normalColor);
  if (engine::GameObject* b = border.Get()) b->SetActive(true);
}

void RateStar::Rate(bool value) {
  if (engine::GameObject* b = border.Get()) b->SetActive(!value);
  if (engine::Image* i = image.Get()) i->SetColor(value ? rateColor : normalColor);
  rate = value;
}

}  // namespace framework
