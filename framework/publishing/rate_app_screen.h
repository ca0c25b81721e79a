#pragma once
// The rate-app overlay: the rating panel, then for a poor rating the offer to write a feedback
// mail, for a good one the store page. Hosts open it through CommonUI::ShowRateAppScreen.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/ui/rate_app_dialog.h"

namespace engine {
class Button;
}

namespace framework {

class RateAppBox;

class RateAppScreen final : public RateAppDialog {
 public:
  /// Ratings from here up lead to the store page; below, to the feedback question.
  static constexpr int kStorePageStars = 4;

  // [scene data]
  engine::Ref<RateAppBox> rateAppBox;             ///< default none
  engine::Ref<engine::GameObject> sendEmailBox;   ///< the feedback question; default none
  engine::Ref<engine::Button> yesButton;          ///< of the question; default none
  engine::Ref<engine::Button> noButton;           ///< of the question; default none
  std::string mailAddress = "feedback@prankpose.example";  ///< receives feedback mails

  // [run-time state]
  std::string mailSubject;  ///< of the last composed mail, escaped
  std::string mailBody;     ///< of the last composed mail, escaped

  /// Percent-encodes the UTF-8 bytes as a web form field would, with spaces as "%20" (never "+").
  static std::string EscapeURL(std::string_view text);
  /// The feedback mail's body before escaping, with the device's model and system text.
  static std::string FeedbackBody(std::string_view deviceModel, std::string_view deviceOs);

  void Show(std::function<void()> notNowAction) override;
  void Init() override {}
  void Show() override { Show(nullptr); }
  void OnClickBackButton() override;

  void Awake() override;

 private:
  void OnClickSubmitButton(int starNum);
  void OnClickYesButton();
  void OnClickNoButton();
};

}  // namespace framework
