#pragma once
// The row of dots under a paged list: one dot per page, the current page's dot in the selected
// colour. The dots are either the images already placed under the indicator or copies of a
// template dot made by Init.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Image;
}

namespace framework {

class ListIndicator final : public engine::Component {
 public:
  /// Scene data: the dots are the images already under the indicator; default false.
  bool UsePrepared = false;
  /// Scene data: the template dot copied by Init; default none.
  engine::Ref<engine::GameObject> IndicatorObject;
  /// Scene data: default white.
  engine::Color selectedColor = engine::Color::White();
  /// Scene data: default half-transparent white.
  engine::Color deselectedColor{1.0f, 1.0f, 1.0f, 0.5f};

  int listNum = 0;
  /// The dots, in order.
  std::vector<engine::Ref<engine::Image>> indicatorImages;
  int selectedIndex = 0;

  /// Makes `count` dots from the template, once; nothing with prepared dots.
  void Init(int count);
  /// Marks dot `index`; an index without a dot marks none.
  void Show(int index);
  /// One dot to the right or left, stopping at either end.
  void Move(bool right);

  void Awake() override;
};

}  // namespace framework
