#pragma once
// Questions about the device and a few things done to it: the screen's size, shape and diagonal,
// unit conversions, internet reachability and the Wi-Fi switch, vibration, the API level,
// installed apps and the user's country. Device calls go through the engine's device bridge, as
// they would through the phone's platform classes. All operations are class-level; one manager
// lives in the framework's set-up and fills the screen facts once, when it is created.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "framework/core/device_metrics.h"

namespace framework {

class DeviceManager final : public engine::Component {
 public:
  /// Length of the short buzz that game feedback uses (a target reached, a win), milliseconds.
  static constexpr int64_t kTapVibrationMs = 30;

  static DeviceManager* Instance();

  /// True during the first frame of the manager's life.
  static bool ResolutionChanged();
  /// The display's native size in pixels, taken when the manager was created.
  static float ScreenWidth();
  static float ScreenHeight();
  /// Long side over short side as the screen was when the manager was created, or at the first
  /// question before that (1 or more).
  static float ScreenRatio();
  /// Physical diagonal in inches; 0 when the display reports no density.
  static float DiagonalInches();

  static bool Landscape();
  static ScreenShape Shape() { return ClassifyScreenRatio(ScreenRatio()); }
  static bool StandardScreen() { return Shape() == ScreenShape::Standard; }
  static bool GalaxyScreen() { return Shape() == ScreenShape::Galaxy; }
  static bool GalaxyTabScreen() { return Shape() == ScreenShape::GalaxyTab; }
  static bool IpadScreen() { return Shape() == ScreenShape::Ipad; }

  /// Whether the internet can be reached by any kind of connection.
  static bool InternetEnabled();
  /// Switches Wi-Fi on or off; the platform's refusal or error is not reported.
  static void SetInternetEnabled(bool enabled);

  /// Buzzes for `millisec` unless sound is muted (the one switch the player has for both).
  static void Vibrate(int64_t millisec);

  static float ConvertDpToPx(float dp);
  static float ConvertPxToDp(float px);
  static float ConvertCanvasToScreenX(float canvasLength);
  static float ConvertCanvasToScreenY(float canvasLength);
  static float ConvertScreenToCanvas(float screenLength);
  static float ScaleCanvasLengthReferenceToDevice(float referenceLength);
  /// Where the canvas conversions read the common canvas: the common UI layer's, which framework/ui
  /// (a folder above this one) installs when it registers. Without a source the canvas is zero.
  static void SetCommonCanvasSource(CanvasMetrics (*source)());

  /// The Android API level; false, with `version` 0, when the device's OS text names none.
  static bool GetAndroidVersionNum(int& version);
  /// Whether an app with that package id is installed; every platform error reads as false.
  static bool IsPackageInstalled(std::string_view packageName);
  /// English name of the default locale's country; "" with a warning when the locale has no
  /// (known) region.
  static std::string GetCountryName();
  /// English names of every region the platform knows, each once, in the platform's order.
  static std::vector<std::string> GetCountryList();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace framework
