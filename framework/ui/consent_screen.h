#pragma once
// The consent question: may ads be personalised and play be measured? YES and NO answer it (and
// close the dialog); the privacy button opens the privacy page and leaves the question open. The
// back key declines, as backing out of any question does. Shown by the common UI layer at the
// end of the first start-up and again from the settings panel's privacy row.
#include "engine/core/ref.h"
#include "framework/core/consent.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Button;
}

namespace framework {

class ConsentScreen final : public BaseScreen {
 public:
  /// Scene data, each default none: YES, NO and the privacy page's link.
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Button> privacyButton;

  /// Shows the question; the answer is traced as coming from `source`.
  void Ask(ConsentSource source);
  void OnClickOkButton();
  void OnClickNoButton();
  void OnClickPrivacyButton();

  void Init() override {}
  /// Asks as the settings panel does.
  void Show() override { Ask(ConsentSource::Settings); }
  void OnClickBackButton() override { OnClickNoButton(); }

  void Awake() override;

 private:
  void Answer(bool granted);

  ConsentSource source_ = ConsentSource::Dialog;
};

}  // namespace framework
