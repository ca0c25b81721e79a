#pragma once
// A sprite drawn as a quad in its object's XY plane (facing -Z), sized by the sprite's pixels per unit.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace engine {

class SpriteRenderer final : public Component {
 public:
  /// Nothing is drawn without one.
  SpritePtr sprite;
  /// Multiplied with the sprite, default white.
  Color color = Color::White();
  /// Lower orders draw first; equal orders back to front.
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
