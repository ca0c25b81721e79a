/*
 * Gives the game one shared layer for dialogs and for converting between screen and canvas
 * positions, reached through static functions that look up the live instance. The dialogs are
 * scene references and may be absent, in which case a request does nothing. Several messages share
 * one caution dialog, so each request sets its texts and callbacks afresh. The conversions share
 * one probe transform: it is placed in one coordinate system and read back in the other, so each
 * call moves it.
 */
#include "framework/ui/common_ui.h"

#include <cmath>


#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_utility.h"
#include "framework/core/localization_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"
#include "framework/ui/base_screen.h"
#include "framework/ui/caution_screen.h"
#include "framework/ui/consent_screen.h"
#include "framework/ui/logo_screen.h"
#include "framework/ui/publishing_pages.h"
#include "framework/ui/rate_app_dialog.h"
#include "framework/ui/screen_visibility.h"

namespace framework {

namespace {

bool Shown(const engine::Component* dialog) { return dialog && dialog->Owner().ActiveInHierarchy(); }

std::string Text(const char* key) { return LocalizationManager::Text(key); }

// Refuses a scale that is zero, negative, infinite or not a number, because positions converted
// through such a canvas would be meaningless.
bool UsableScale(const engine::Transform& rect) {
  const engine::Canvas* canvas = rect.Owner().GetComponentInParent<engine::Canvas>();
  if (!canvas) return false;
  const float scale = canvas->ScaleFactor();
  return std::isfinite(scale) && scale > 0.0f;
}

engine::Vector2 AnchoredPosition(const engine::Transform& rect) {
  const engine::RectTransformData* data = rect.RectData();
  return data ? data->anchoredPosition : engine::Vector2{};
}

}  // namespace

CommonUI* CommonUI::Instance() { return LiveInstance(instance_); }

// A second instance stops at the claim and touches nothing. The preload objects are switched on
// here and off again in Start, so they are active for the time between the two steps.
void CommonUI::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  canvasScaler_ = GetComponent<engine::CanvasScaler>();
  if (LogoScreen* logo = logoScreen.Get()) SetScreenShown(logo->Owner(), true);
  for (const engine::Ref<engine::GameObject>& object : preloadObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
  if (engine::GameObject* b = blind.Get()) b->SetActive(false);
}

void CommonUI::Start() {
  // A second instance must not switch off objects that the live one may be using.
  if (Instance() != this) return;
  for (const engine::Ref<engine::GameObject>& object : preloadObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

engine::CanvasScaler* CommonUI::CanvasScaler() {
  const CommonUI* ui = Instance();
  return ui ? ui->canvasScaler_.Get() : nullptr;
}

// The canvas height when the reference width fills the screen's width: a reference width of 720 on
// a 1080 x 1920 screen gives 720 * 1920 / 1080 = 1280. It is 0 without a scaler or before the
// screen has a width, which also avoids a division by zero.
float CommonUI::CanvasHeight() {
  const engine::CanvasScaler* scaler = CanvasScaler();
  const int width = engine::Screen::Width();
  if (!scaler || width <= 0) return 0.0f;
  return scaler->referenceResolution.x * static_cast<float>(engine::Screen::Height()) / static_cast<float>(width);
}

engine::Vector2 CommonUI::RectSize() {
  const CommonUI* ui = Instance();
  if (!ui) return {};
  const engine::Rect r = ui->GetTransform().ComputedRect();
  return {r.width, r.height};
}

// Without a scaler the reference resolution keeps the default of CanvasMetrics, and without a live
// instance the rect size is zero.
CanvasMetrics CommonUI::Metrics() {
  CanvasMetrics canvas{.rectSize = RectSize()};
  if (const engine::CanvasScaler* scaler = CanvasScaler()) canvas.referenceResolution = scaler->referenceResolution;
  return canvas;
}

// Reads the stored sizeDelta of the layout data, whereas RectSize returns the computed rect.
engine::Vector2 CommonUI::Size() {
  const CommonUI* ui = Instance();
  const engine::RectTransformData* data = ui ? ui->GetTransform().RectData() : nullptr;
  return data ? data->sizeDelta : engine::Vector2{};
}

void CommonUI::ShowBlind() {
  if (const CommonUI* ui = Instance())
    if (engine::GameObject* b = ui->blind.Get()) b->SetActive(true);
}

void CommonUI::HideBlind() {
  if (const CommonUI* ui = Instance())
    if (engine::GameObject* b = ui->blind.Get()) b->SetActive(false);
}

// The empty callbacks matter: the dialog is shared, and a force-update callback left from an
// earlier use would otherwise run on OK.
void CommonUI::ShowCautionScreen(const std::string& head, const std::string& body) {
  if (const CommonUI* ui = Instance())
    if (CautionScreen* dialog = ui->cautionScreen.Get()) dialog->Show(head, body, {}, {}, false);
}

// Shows nothing while offline, since the message is about ads and not about the connection.
void CommonUI::ShowAdCautionScreen() {
  if (!RunServices::InternetReachable()) return;
  if (const CommonUI* ui = Instance())
    if (CautionScreen* dialog = ui->cautionScreen.Get()) dialog->Show(Text(adCautionHead), Text(adCautionBody), {}, {}, false);
}

// This dialog has a component of its own. Passing no texts hides its head and body labels if it
// has them, rather than filling them.
void CommonUI::ShowInternetCautionScreen() {
  if (const CommonUI* ui = Instance())
    if (CautionScreen* dialog = ui->internetCautionScreen.Get())
      dialog->Show(std::nullopt, std::nullopt, {}, {}, false);
}

// Offers no No button, so the back key also ends in the OK callback.
void CommonUI::ShowForceUpdateScreen() {
  if (const CommonUI* ui = Instance())
    if (CautionScreen* dialog = ui->cautionScreen.Get())
      dialog->Show(Text(forceUpdateHead), Text(forceUpdateBody), [] { OnClickForceUpdateOkButton(); }, {}, false);
}

// OK has already hidden the dialog when this runs, so it is shown again after the product page
// opens. The player cannot get past it by answering.
void CommonUI::OnClickForceUpdateOkButton() {
  PublishingPages::OpenProductPage();
  ShowForceUpdateScreen();
}

void CommonUI::ShowRateAppScreen(std::function<void()> notNowAction) {
  if (const CommonUI* ui = Instance())
    if (RateAppDialog* dialog = ui->rateAppScreen.Get()) dialog->Show(std::move(notNowAction));
}

// True means that a consent dialog exists and was asked; false tells the caller that no answer
// will come from one.
bool CommonUI::ShowConsentScreen(ConsentSource source) {
  const CommonUI* ui = Instance();
  ConsentScreen* dialog = ui ? ui->consentScreen.Get() : nullptr;
  if (dialog) dialog->Ask(source);
  return dialog != nullptr;
}

// No has no callback and so just closes the dialog; only OK quits.
void CommonUI::ShowExitScreen() {
  if (const CommonUI* ui = Instance())
    if (CautionScreen* dialog = ui->exitScreen.Get())
      dialog->Show(LocalizationManager::Format(exitHead, RunServices::ProductName()), Text(exitBody),
                   [] { OnClickExitOkButton(); }, {}, true);
}

void CommonUI::OnClickExitOkButton() { RunServices::Quit(); }

bool CommonUI::ExitScreenShown() {
  const CommonUI* ui = Instance();
  return ui && Shown(ui->exitScreen.Get());
}

void CommonUI::CloseExitScreen() {
  if (!ExitScreenShown()) return;
  // Needs no null checks, because ExitScreenShown is true only with a live instance and an exit
  // dialog. Going through No closes it as a declined exit.
  Instance()->exitScreen.Get()->OnClickNoButton();
}

// The pointer leads into the logo screen itself, so it must not be used after that screen is gone.
engine::Action<>* CommonUI::LogoEndAction() {
  LogoScreen* logo = logoScreen.Get();
  return logo ? &logo->DeactivateAction : nullptr;
}

// One press answers one dialog, the first shown in this order: internet caution, consent, caution,
// rate app. True means the key is used up. The exit dialog is not in this list; it has its own
// query and close function, and with only that one shown the result is false.
bool CommonUI::OnClickBackButton() {
  if (CautionScreen* dialog = internetCautionScreen.Get(); Shown(dialog)) {
    dialog->OnClickOkButton();
    return true;
  }
  if (ConsentScreen* dialog = consentScreen.Get(); Shown(dialog)) {
    dialog->OnClickBackButton();
    return true;
  }
  if (CautionScreen* dialog = cautionScreen.Get(); Shown(dialog)) {
    // Backing out of a question is declining it, never accepting it.
    if (dialog->OffersNo())
      dialog->OnClickNoButton();
    else
      dialog->OnClickOkButton();
    return true;
  }
  if (RateAppDialog* dialog = rateAppScreen.Get(); Shown(dialog)) {
    dialog->OnClickBackButton();
    return true;
  }
  return false;
}

// Hands out the shared probe only when a conversion can work: it must exist, have a rect and sit
// under a canvas with a usable scale. The callers turn null into a zero position, which cannot be
// told from a real result at the origin.
engine::Transform* CommonUI::Probe() {
  const CommonUI* ui = Instance();
  engine::Transform* probe = ui ? ui->canvasPosReference.Get() : nullptr;
  if (!probe || !probe->HasRect()) return nullptr;
  if (!UsableScale(*probe)) {
    engine::Log::Warn("CommonUI on '{}': the probe's canvas has no usable scale; conversions give 0", ui->Name());
    return nullptr;
  }
  return probe;
}

engine::Vector2 CommonUI::WorldToCanvasPos(engine::Vector3 worldPos) {
  // The camera is kept between calls and looked up again only when the reference yields none, as
  // on first use or after the camera has gone.
  if (!mainCamera_->Get()) mainCamera_ = engine::Camera::Main();
  const engine::Camera* camera = mainCamera_->Get();
  if (!camera) return {};
  return GetCanvasPosByScreenPos(camera->WorldToScreenPoint(worldPos));
}

engine::Vector3 CommonUI::CanvasToWorldPos(engine::Vector2 canvasPos) { return GetScreenPosByCanvasPos(canvasPos); }

// Puts the probe at the screen point and reads its anchored position, so the result is relative to
// the probe's own parent and anchors.
engine::Vector2 CommonUI::GetCanvasPosByScreenPos(engine::Vector3 screenPos) {
  engine::Transform* probe = Probe();
  if (!probe) return {};
  engine::RectUtility::SetWorldPosition(*probe, screenPos);
  return AnchoredPosition(*probe);
}

// The same step backwards: the probe gets the anchored position and its resulting position is
// read.
engine::Vector3 CommonUI::GetScreenPosByCanvasPos(engine::Vector2 canvasPos) {
  engine::Transform* probe = Probe();
  if (!probe) return {};
  probe->SetAnchoredPosition(canvasPos);
  return probe->Position();
}

// Expresses a rect's place through the probe's anchors, so rects with different anchors on one
// canvas become comparable. The canvas is found before the probe is moved, so an early return
// leaves the probe where it was.
engine::Vector2 CommonUI::GetStandardCanvasPos(engine::Transform& rect) {
  engine::Transform* probe = Probe();
  if (!probe) return {};
  const engine::Canvas* canvas = rect.Owner().GetComponentInParent<engine::Canvas>();
  if (!canvas) return {};
  probe->SetParent(&canvas->GetTransform(), true);
  engine::RectUtility::SetWorldPosition(*probe, rect.Position());
  // Has to be read before the probe moves back, as the anchored position is relative to the
  // parent.
  const engine::Vector2 result = AnchoredPosition(*probe);
  // Back under this object, since the other conversions expect their results relative to it.
  probe->SetParent(&Instance()->GetTransform(), true);
  return result;
}

}  // namespace framework
