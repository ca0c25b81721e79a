#pragma once
// A row of a settings list: icon, caption and click action set in one call.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace framework {

class SettingsButton final : public engine::Component {
 public:
  /// Scene data, each default none.
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> button;

  /// Adds `clickAction` to the button's listeners; earlier listeners stay.
  void Init(const std::string& name, engine::SpritePtr icon, std::function<void()> clickAction, engine::Color iconColor,
            engine::Color textColor);
  void SetIcon(engine::SpritePtr icon);
};

}  // namespace framework
