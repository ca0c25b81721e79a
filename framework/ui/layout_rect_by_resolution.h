#pragma once
// Gives a layout rect another position, scale, size or insets on each screen class, from flat
// settings; applied once, when the object is created.
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace framework {

class LayoutRectByResolution final : public engine::Component {
 public:
  /// Scene data per class; every 0 keeps the designed value (see ResolutionInfo).
  engine::Vector2 posStandard, sizeStandard, offsetHorizontalStandard, offsetVerticalStandard;
  float scaleStandard = 0.0f;
  engine::Vector2 posGalaxy, sizeGalaxy, offsetHorizontalGalaxy, offsetVerticalGalaxy;
  float scaleGalaxy = 0.0f;
  engine::Vector2 posGalaxyTab, sizeGalaxyTab, offsetHorizontalGalaxyTab, offsetVerticalGalaxyTab;
  float scaleGalaxyTab = 0.0f;
  engine::Vector2 posIpad, sizeIpad, offsetHorizontalIpad, offsetVerticalIpad;
  float scaleIpad = 0.0f;

  /// Applies the device class's values once; later calls do nothing.
  void Init();

  void Awake() override { Init(); }

 private:
  bool initialized_ = false;
};

}  // namespace framework
