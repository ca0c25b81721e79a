/*
 * Leads the player from the rating panel to the store page or a feedback mail. The box's actions
 * drive it: a submitted rating chooses the next step, and closing the box hides the whole overlay.
 * Every path that finishes ends with the overlay hidden through SetScreenShown.
 */
#include "framework/publishing/rate_app_screen.h"

#include <fmt/format.h>

#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "framework/core/run_services.h"
#include "framework/publishing/publish_manager.h"
#include "framework/publishing/rate_app_box.h"
#include "framework/ui/screen_visibility.h"

namespace framework {

std::string RateAppScreen::EscapeURL(std::string_view text) {
  std::string out;
  // Room for the worst case, since one byte becomes at most three characters.
  out.reserve(text.size() * 3);
  // Read as unsigned so bytes above 127 give two hex digits: "é" in UTF-8 becomes "%C3%A9", and
  // "&" becomes "%26".
  for (unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '*';
    if (plain)
      out += static_cast<char>(c);
    else if (c == ' ')
      out += "%20";
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

std::string RateAppScreen::FeedbackBody(std::string_view deviceModel, std::string_view deviceOs) {
  return fmt::format("Device Model : {}\n\nDevice OS : {}\n\n______\n\nTell us what you didn't like : \n\n",
                     deviceModel, deviceOs);
}

void RateAppScreen::Awake() {
  if (RateAppBox* box = rateAppBox.Get()) {
    box->CloseAction.Add(*this, [this] { SetScreenShown(Owner(), false); });
    box->SubmitAction.Add(*this, [this](int stars) { OnClickSubmitButton(stars); });
  }
  if (engine::Button* b = yesButton.Get()) b->onClick.AddListener(*this, [this] { OnClickYesButton(); });
  if (engine::Button* b = noButton.Get()) b->onClick.AddListener(*this, [this] { OnClickNoButton(); });
}

void RateAppScreen::Show(std::function<void()> notNowAction) {
  SetScreenShown(Owner(), true);
  if (RateAppBox* box = rateAppBox.Get()) box->Show(std::move(notNowAction));
  // An earlier showing may have ended with the question open, so it is hidden again for the rating
  // panel.
  if (engine::GameObject* question = sendEmailBox.Get()) question->SetActive(false);
}

void RateAppScreen::OnClickSubmitButton(int starNum) {
  if (starNum == 0) return;
  // Directly, so the box's close action does not hide the whole overlay with it.
  if (RateAppBox* box = rateAppBox.Get()) box->Owner().SetActive(false);
  // With the limit at 4, three stars open the feedback question and four go on to the product
  // page.
  if (starNum < kStorePageStars) {
    if (engine::GameObject* question = sendEmailBox.Get()) question->SetActive(true);
    return;
  }
  PublishManager::OpenProductPage();
  SetScreenShown(Owner(), false);
}

void RateAppScreen::OnClickYesButton() {
  // Without platform services the mail is still composed, with the model and system left empty.
  const engine::PlatformServices* platform = RunServices::Platform();
  const std::string body = FeedbackBody(platform ? platform->device.model : "", platform ? platform->device.operatingSystem : "");
  // The subject is escaped too: a product name with '&' or '#' would otherwise cut the address.
  mailSubject = EscapeURL(RunServices::ProductName() + " Issue");
  // The body's line breaks must be escaped as well; each becomes "%0A" in the address.
  mailBody = EscapeURL(body);
  RunServices::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", mailAddress, mailSubject, mailBody));
  SetScreenShown(Owner(), false);
}

void RateAppScreen::OnClickNoButton() { SetScreenShown(Owner(), false); }

// Back acts on whichever part is showing, the box first. Closing the box hides the overlay through
// its CloseAction, so nothing more is needed here; with neither part showing, back does nothing.
void RateAppScreen::OnClickBackButton() {
  RateAppBox* box = rateAppBox.Get();
  if (box && box->Owner().ActiveInHierarchy()) {
    box->OnClickBackButton();
    return;
  }
  engine::GameObject* question = sendEmailBox.Get();
  if (question && question->ActiveInHierarchy()) OnClickNoButton();
}

}  // namespace framework
