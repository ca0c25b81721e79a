/*
 * Answers device questions from the platform services' device record, the engine's screen and the
 * platform bridge, leaving the arithmetic to the functions of device_metrics. The screen facts sit
 * in one shared record that Awake fills; the size and diagonal read 0 before that, while the ratio
 * is computed at the first question. The canvas conversions fetch the common canvas anew at each
 * call through an installed function. Platform services may be absent, so the code here tests the
 * pointer before use and falls back or returns early.
 */
#include "framework/core/device_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/screen.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/region_names.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"
#include "framework/core/sound_manager.h"
#include "framework/core/vibration.h"

namespace framework {

namespace {

// The class-level getters read this record rather than the component, so they can be called when
// no manager exists.
struct DeviceState {
  engine::Ref<DeviceManager> instance;
  bool resolutionChanged = false;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  float screenRatio = 0.0f;
  float diagonalInches = 0.0f;
  // A fallback that makes a layout look wrong is told once per run, not once per frame.
  bool warnedNoCanvas = false;
  bool warnedNoDensity = false;
};

DeviceState& DeviceStatics() {
  static engine::RunStatic<DeviceState> state;
  return *state;
}

// Null is a normal result that the caller must handle. The warning names the operation and repeats
// at each call, unlike the once-per-run warnings below.
engine::PlatformServices* DevicePlatform(std::string_view call) {
  engine::PlatformServices* platform = RunServices::Platform();
  if (!platform) engine::Log::Warn("DeviceManager::{}: no platform services installed", call);
  return platform;
}

// Wiring made when the framework registers, not run state: it stays from run to run.
CanvasMetrics (*commonCanvasSource)() = nullptr;  // process-wide: set once by the registration

// Without a source both sizes are zero, which the conversions in device_metrics turn into a scale
// of 1.
CanvasMetrics CommonCanvas() { return commonCanvasSource ? commonCanvasSource() : CanvasMetrics{}; }

// One flag covers both causes: after a warning about the canvas size, a missing reference
// resolution is not logged separately. `needsReference` is set only by the conversion that divides
// by the reference height.
void WarnOnceIfNoCanvas(const CanvasMetrics& canvas, bool needsReference) {
  bool& warned = DeviceStatics().warnedNoCanvas;
  const bool missing = canvas.rectSize.x <= 0.0f || canvas.rectSize.y <= 0.0f ||
                       (needsReference && canvas.referenceResolution.y <= 0.0f);
  if (missing && !warned) {
    warned = true;
    engine::Log::Warn("DeviceManager: no common canvas size yet; canvas lengths are used as screen lengths");
  }
}

// The display's own report, which may be 0 (none); the engine's screen keeps a usable density.
float ReportedDpi() {
  engine::PlatformServices* platform = RunServices::Platform();
  return platform ? platform->device.dpi : engine::Screen::Dpi();
}

// Returns the density as reported, even when it is 0; DpToPx and PxToDp put the baseline in its
// place. The negated test also catches NaN.
float DensityForConversions() {
  bool& warned = DeviceStatics().warnedNoDensity;
  const float dpi = ReportedDpi();
  if (!(dpi > 0.0f) && !warned) {
    warned = true;
    engine::Log::Warn("DeviceManager: the display reports no density; converting at {} dpi", kBaselineDpi);
  }
  return dpi;
}

}  // namespace

DeviceManager* DeviceManager::Instance() { return LiveInstance(DeviceStatics().instance); }
bool DeviceManager::ResolutionChanged() { return DeviceStatics().resolutionChanged; }
float DeviceManager::ScreenWidth() { return DeviceStatics().screenWidth; }
float DeviceManager::ScreenHeight() { return DeviceStatics().screenHeight; }
float DeviceManager::ScreenRatio() {
  // Layouts made before the manager (in scene order) ask too: the ratio is computed on first use.
  DeviceState& s = DeviceStatics();
  // A ratio of 0 means not computed yet. If the screen still has no size the result stays 0, so
  // the next call tries again.
  if (!(s.screenRatio > 0.0f))
    s.screenRatio = ScreenRatioOf(static_cast<float>(engine::Screen::Width()),
                                  static_cast<float>(engine::Screen::Height()), Landscape());
  return s.screenRatio;
}
float DeviceManager::DiagonalInches() { return DeviceStatics().diagonalInches; }

void DeviceManager::Awake() {
  // A manager that fails to claim the instance stops here, leaving the recorded facts and the
  // application settings as they are.
  if (!ClaimInstance(DeviceStatics().instance, *this)) return;
  DeviceState& s = DeviceStatics();
  // Computed afresh even if an earlier question already stored a ratio. It uses the engine's
  // screen size, whereas the width and height below prefer the platform's native size.
  s.screenRatio = ScreenRatioOf(static_cast<float>(engine::Screen::Width()),
                                static_cast<float>(engine::Screen::Height()), Landscape());
  engine::PlatformServices* platform = RunServices::Platform();
  s.screenWidth = platform ? static_cast<float>(platform->device.screenWidth) : float(engine::Screen::Width());
  s.screenHeight = platform ? static_cast<float>(platform->device.screenHeight) : float(engine::Screen::Height());
  const float dpi = ReportedDpi();
  // Pixels along the diagonal divided by pixels per inch: 1080 x 2400 at 400 dpi gives about 2632
  // / 400, or 6.6 inches.
  s.diagonalInches = dpi > 0.0f ? std::hypot(s.screenWidth, s.screenHeight) / dpi : 0.0f;
  if (platform) {
    platform->application.SetSleepTimeout(engine::kNeverSleep);
    platform->application.SetTargetFrameRate(60);
  }
  // The state is passed as a parameter, not captured: the coroutine keeps its parameters across
  // the wait, while the lambda and any captures would be gone once this statement ends.
  StartSequence([](DeviceState& state) -> engine::Sequence {
    state.resolutionChanged = true;
    co_await engine::NextFrame{};
    state.resolutionChanged = false;
  }(s));
}

// Lowers the flag in case the manager goes before its sequence has done so. The identity test
// keeps a manager that never held the instance from clearing the flag of the one that does.
void DeviceManager::OnDestroy() {
  if (DeviceStatics().instance.Get() == this) DeviceStatics().resolutionChanged = false;
}

bool DeviceManager::Landscape() {
  engine::PlatformServices* platform = RunServices::Platform();
  // Without a platform the shape of the screen decides, and a square one counts as portrait.
  if (!platform) return engine::Screen::Width() > engine::Screen::Height();
  const engine::ScreenOrientation o = platform->device.orientation;
  return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

bool DeviceManager::InternetEnabled() {
  engine::PlatformServices* platform = DevicePlatform("InternetEnabled");
  return platform && platform->network.InternetReachable();
}

void DeviceManager::SetInternetEnabled(bool enabled) {
  engine::PlatformServices* platform = DevicePlatform("SetInternetEnabled");
  if (!platform) return;
  // The platform may refuse (newer phones let only the user switch Wi-Fi); nothing to tell the caller.
  const engine::Result<engine::BridgeValue> result = platform->bridge.Call("setWifiEnabled", {enabled});
  if (result.HasError()) engine::Log::Info("DeviceManager: setWifiEnabled({}) failed: {}", enabled, result.GetError());
}

void DeviceManager::Vibrate(int64_t millisec) {
  // The player's one sound switch silences the buzz too; without a sound manager the stored
  // switch alone decides.
  const bool muted = SoundManager::Instance() ? SoundManager::Mute() : !PreferencesManager::SoundState();
  if (muted) return;
  Vibration::Vibrate(millisec);
}

float DeviceManager::ConvertDpToPx(float dp) { return DpToPx(dp, DensityForConversions()); }
float DeviceManager::ConvertPxToDp(float px) { return PxToDp(px, DensityForConversions()); }

// Scales by screen width over canvas width: on a 1080-pixel-wide screen with a canvas 720 wide,
// 100 becomes 150. The Y version uses the two heights, so the results can differ.
float DeviceManager::ConvertCanvasToScreenX(float canvasLength) {
  const CanvasMetrics canvas = CommonCanvas();
  WarnOnceIfNoCanvas(canvas, false);
  return CanvasToScreen(canvasLength, static_cast<float>(engine::Screen::Width()), canvas.rectSize.x);
}

float DeviceManager::ConvertCanvasToScreenY(float canvasLength) {
  const CanvasMetrics canvas = CommonCanvas();
  WarnOnceIfNoCanvas(canvas, false);
  return CanvasToScreen(canvasLength, static_cast<float>(engine::Screen::Height()), canvas.rectSize.y);
}

// Works on widths, so it undoes ConvertCanvasToScreenX, not the Y version.
float DeviceManager::ConvertScreenToCanvas(float screenLength) {
  const CanvasMetrics canvas = CommonCanvas();
  WarnOnceIfNoCanvas(canvas, false);
  return ScreenToCanvas(screenLength, static_cast<float>(engine::Screen::Width()), canvas.rectSize.x);
}

// Compares heights only: with a canvas 1600 high and a reference of 1280, 100 becomes 125.
float DeviceManager::ScaleCanvasLengthReferenceToDevice(float referenceLength) {
  const CanvasMetrics canvas = CommonCanvas();
  WarnOnceIfNoCanvas(canvas, true);
  return ReferenceToDevice(referenceLength, canvas.rectSize.y, canvas.referenceResolution.y);
}

bool DeviceManager::GetAndroidVersionNum(int& version) {
  // Set before the first early return, so the caller never reads a stale value after false.
  version = 0;
  engine::PlatformServices* platform = DevicePlatform("GetAndroidVersionNum");
  if (!platform) return false;
  const std::optional<int> level = ParseApiLevel(platform->device.operatingSystem);
  if (!level) return false;
  version = *level;
  return true;
}

bool DeviceManager::IsPackageInstalled(std::string_view packageName) {
  engine::PlatformServices* platform = DevicePlatform("IsPackageInstalled");
  if (!platform) return false;
  return !platform->bridge.Call("getPackageInfo", {std::string(packageName), int64_t{0}}).HasError();
}

std::string DeviceManager::GetCountryName() {
  engine::PlatformServices* platform = DevicePlatform("GetCountryName");
  if (!platform) return {};
  const engine::Result<engine::BridgeValue> answer = platform->bridge.Call("getCountry");
  // Folds a failed call and an answer that is not a string into null, so one test below covers
  // both. `code` points into `answer`, which must stay alive while it is used.
  const auto* code = answer.HasError() ? nullptr : std::get_if<std::string>(&answer.Get());
  if (!code || code->empty()) {
    engine::Log::Warn("DeviceManager::GetCountryName: the default locale has no region");
    return {};
  }
  const std::optional<std::string_view> name = engine::RegionEnglishName(*code);
  if (!name) {
    engine::Log::Warn("DeviceManager::GetCountryName: unknown region code '{}'", *code);
    return {};
  }
  return std::string(*name);
}

std::vector<std::string> DeviceManager::GetCountryList() {
  std::vector<std::string> names;
  for (const engine::RegionName& region : engine::AllRegions()) {
    std::string name(region.englishName);
    // Regions that share an English name are listed once, at the place of the first.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

// Replaces any earlier source; null brings back the zero canvas.
void DeviceManager::SetCommonCanvasSource(CanvasMetrics (*source)()) { commonCanvasSource = source; }

}  // namespace framework
