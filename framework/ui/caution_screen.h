#pragma once
// The reusable message dialog: a head line, a body text, an OK button and an optional No button.
// OK and No close the dialog before running their callback, so a callback may show it again.
// Every part may be absent; absent parts are skipped.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace framework {

class CautionScreen final : public BaseScreen {
 public:
  using Callback = std::function<void()>;

  /// Scene data, each default none.
  engine::Ref<engine::Text> head;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> noButton;
  /// Layout settings for the buttons' x (canvas units); the dialog's own layout does not use them.
  float okButtonOnlyPosX = -80.0f;    ///< default -80
  float okButtonWithNoPosX = -40.0f;  ///< default -40
  float noButtonPosX = -340.0f;       ///< default -340

  Callback okButtonCallback;
  Callback noButtonCallback;

  /// A missing head or body hides its label and keeps its text; the No button shows exactly when
  /// `setNoButton`. Both callbacks are replaced, also by empty ones.
  void Show(const std::optional<std::string>& headText, const std::optional<std::string>& bodyText,
            Callback okCallback, Callback noCallback, bool setNoButton);
  /// Replaces the OK callback only; texts and buttons stay.
  void Show(Callback okCallback);
  void Show(Callback okCallback, Callback noCallback);
  void OnClickOkButton();
  void OnClickNoButton();
  /// True when the dialog offers No (its No button is shown).
  bool OffersNo() const;
  static void SetAnchoredPositionX(engine::Transform& rect, float posX);

  void Init() override {}
  void Show() override {}
  void OnClickBackButton() override {}

  void Awake() override;
};

}  // namespace framework
