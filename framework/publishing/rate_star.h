#pragma once
// One star of the rating panel: lit or unlit, with an outline on an unlit star.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Image;
}

namespace framework {

class RateStar final : public engine::Component {
 public:
  // [scene data]
  engine::Color normalColor = engine::Color::White();  ///< an unlit star's colour; default white
  engine::Color rateColor{1.0f, 0.8f, 0.2f, 1.0f};     ///< a lit star's colour; default gold
  engine::Ref<engine::GameObject> border;              ///< outline shown on an unlit star; default none

  // [run-time state]
  engine::Ref<engine::Image> image;  ///< the star's own image, found at creation
  bool rate = false;                 ///< lit

  void Rate(bool value);

  void Awake() override;
  void Start() override;
};

}  // namespace framework
