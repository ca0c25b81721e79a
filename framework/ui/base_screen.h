#pragma once
// A screen of a screen host: made once, initialised and hidden by its host, shown on request,
// and the receiver of the back key while it is the topmost shown screen.
#include "engine/core/component.h"

namespace framework {

class BaseScreen : public engine::Component {
 public:
  virtual void Init() = 0;
  virtual void Show() = 0;
  /// Deactivates the screen's own object.
  virtual void Hide();
  virtual void OnClickBackButton() = 0;
};

}  // namespace framework
