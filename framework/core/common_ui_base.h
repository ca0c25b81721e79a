#pragma once
// The common UI layer as the game manager sees it. The layer itself (CommonUI, with its logo and
// dialogs) lives in framework/ui, a folder above this one: it implements this, and the game
// manager finds it among its children, so core never names a screen.
#include "engine/core/action.h"
#include "engine/core/component.h"

namespace framework {

class CommonUIBase : public engine::Component {
 public:
  /// Raised once when the start-up logo has gone; null when the layer has no logo to wait for.
  virtual engine::Action<>* LogoEndAction() = 0;
  /// Gives the device back key to a shown dialog; false when none takes it.
  virtual bool OnClickBackButton() = 0;
  /// Shows the consent question; false when the layer has no consent dialog.
  virtual bool AskConsent() = 0;
};

}  // namespace framework
