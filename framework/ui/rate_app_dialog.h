#pragma once
// The rate-app dialog as the common UI layer hosts it: CommonUI opens it and gives it the back
// key. The flow itself (stars, feedback mail, store page) is RateAppScreen's, in
// framework/publishing, a folder above this one.
#include <functional>

#include "framework/ui/base_screen.h"

namespace framework {

class RateAppDialog : public BaseScreen {
 public:
  using BaseScreen::Show;
  /// Opens the flow; `notNowAction` runs when the player declines (it may be empty).
  virtual void Show(std::function<void()> notNowAction) = 0;
};

}  // namespace framework
