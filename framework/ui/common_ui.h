#pragma once
// The common UI layer on the topmost full-screen canvas: the input blind, the logo screen, the
// caution, internet-caution, exit and rate-app dialogs, and the conversions between world, screen
// and canvas positions that put UI markers over 3D objects. One per application; its operations
// are class-level and act on the live instance.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/core/common_ui_base.h"
#include "framework/core/consent.h"
#include "framework/core/device_metrics.h"

namespace engine {
class Camera;
class CanvasScaler;
class GameObject;
class Transform;
}  // namespace engine

namespace framework {

class BaseScreen;
class CautionScreen;
class ConsentScreen;
class LogoScreen;
class RateAppDialog;

class CommonUI final : public CommonUIBase {
 public:
  // The dialogs' texts, as keys of the text tables (LocalizationManager); their English texts follow.
  static constexpr const char* adCautionHead = "ad_caution.head";      ///< "Is there no advertising?"
  static constexpr const char* adCautionBody = "ad_caution.body";      ///< "Sorry, Ad inventory is missing"
  static constexpr const char* forceUpdateHead = "force_update.head";  ///< "New version available"
  static constexpr const char* forceUpdateBody = "force_update.body";  ///< "Please, update app to new version"
  /// "Quit {0}?": {0} takes the application's product name.
  static constexpr const char* exitHead = "exit.head";
  static constexpr const char* exitBody = "exit.body";  ///< "Would you like to quit the game?"

  /// Scene data: the probe rect of every position conversion; its anchoring is the origin of
  /// canvas positions. Default none.
  engine::Ref<engine::Transform> canvasPosReference;
  /// Scene data: full-screen layer that blocks input while shown; default none.
  engine::Ref<engine::GameObject> blind;
  /// Scene data: default none.
  engine::Ref<LogoScreen> logoScreen;
  /// Scene data: active only between the layer's creation and its start; default none.
  std::vector<engine::Ref<engine::GameObject>> preloadObjects;
  /// Scene data: the dialogs, each default none.
  engine::Ref<CautionScreen> cautionScreen;
  engine::Ref<CautionScreen> internetCautionScreen;
  engine::Ref<RateAppDialog> rateAppScreen;
  engine::Ref<CautionScreen> exitScreen;
  /// Scene data: the consent question; default none (nobody is asked, nothing personal is used).
  engine::Ref<ConsentScreen> consentScreen;

  static CommonUI* Instance();
  static engine::CanvasScaler* CanvasScaler();
  /// Reference width x screen height / screen width: the canvas height when the canvas matches
  /// the reference width. 0 without a layer or a screen.
  static float CanvasHeight();
  /// The layer's rect size in canvas units.
  static engine::Vector2 RectSize();
  /// The layer's rect size delta.
  static engine::Vector2 Size();
  /// The layer's rect size and its scaler's reference resolution: the canvas the device manager
  /// converts lengths by (zero without a layer or a scaler).
  static CanvasMetrics Metrics();

  static void ShowBlind();
  static void HideBlind();
  static void ShowCautionScreen(const std::string& head, const std::string& body);
  /// Only while the network is reachable.
  static void ShowAdCautionScreen();
  static void ShowInternetCautionScreen();
  static void ShowForceUpdateScreen();
  static void OnClickForceUpdateOkButton();
  /// Opens the rate-app flow; `notNowAction` runs when the player declines.
  static void ShowRateAppScreen(std::function<void()> notNowAction);
  /// Asks the consent question; false without a consent dialog.
  static bool ShowConsentScreen(ConsentSource source);
  static void ShowExitScreen();
  static void OnClickExitOkButton();
  /// The exit dialog is shown.
  static bool ExitScreenShown();
  /// Closes the exit dialog as its No does.
  static void CloseExitScreen();

  /// The device back key: closes a shown internet-caution, consent, caution or rate-app dialog (in
  /// this order) and reports true; false when none is shown. A dialog that offers No takes the back
  /// key as No.
  bool OnClickBackButton() override;
  /// The consent question at the end of the first start-up.
  bool AskConsent() override { return ShowConsentScreen(ConsentSource::Dialog); }
  /// The logo screen's DeactivateAction; null without a logo screen.
  engine::Action<>* LogoEndAction() override;

  /// The canvas position over a world point, for a marker anchored as the probe is; (0, 0) without
  /// a main camera, a probe or a usable canvas scale.
  static engine::Vector2 WorldToCanvasPos(engine::Vector3 worldPos);
  static engine::Vector3 CanvasToWorldPos(engine::Vector2 canvasPos);
  static engine::Vector2 GetCanvasPosByScreenPos(engine::Vector3 screenPos);
  static engine::Vector3 GetScreenPosByCanvasPos(engine::Vector2 canvasPos);
  /// Where `rect` sits in the probe's terms, measured on the rect's own canvas.
  static engine::Vector2 GetStandardCanvasPos(engine::Transform& rect);

  void Awake() override;
  void Start() override;

 private:
  /// The probe when the layer, the probe and a usable canvas scale exist, else null.
  static engine::Transform* Probe();

  static inline engine::RunStatic<engine::Ref<CommonUI>> instance_;
  static inline engine::RunStatic<engine::Ref<engine::Camera>> mainCamera_;
  engine::Ref<engine::CanvasScaler> canvasScaler_;
};

}  // namespace framework
