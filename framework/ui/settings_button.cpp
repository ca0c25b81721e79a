/*
 * Fills a settings row from one call, skipping the icon, caption or button whose reference is
 * unset.
 */
#include "framework/ui/settings_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace framework {

void SettingsButton::Init(const std::string& name, engine::SpritePtr icon, std::function<void()> clickAction,
                          engine::Color iconColor, engine::Color textColor) {
  if (engine::Image* image = iconImage.Get()) {
    image->SetSprite(std::move(icon));
    image->SetColor(iconColor);
  }
  if (engine::Text* text = nameText.Get()) {
    text->SetText(name);
    text->SetColor(textColor);
  }
  // An empty action adds no listener. A second Init with an action adds one more, so a click runs
  // both.
  if (engine::Button* b = button.Get(); b && clickAction) b->onClick.AddListener(*this, std::move(clickAction));
}

void SettingsButton::SetIcon(engine::SpritePtr icon) {
  if (engine::Image* image = iconImage.Get()) image->SetSprite(std::move(icon));
}

}  // namespace framework
