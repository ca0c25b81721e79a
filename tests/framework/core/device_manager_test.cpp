#include "framework/core/device_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/trace.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "framework/core/device_display.h"
#include "framework/core/ios_install_checker.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/register_core_components.h"
#include "framework/core/run_services.h"
#include "framework/core/vibration.h"
#include "tests/support/engine_test_context.h"

namespace framework {
namespace {

engine::DeviceFacts Phone() {
  engine::DeviceFacts f;
  f.screenWidth = 1080;
  f.screenHeight = 2340;
  f.dpi = 480;
  f.operatingSystem = "Android OS 9 / API-28 (PPR1)";
  f.country = "KR";
  f.packageName = "com.prankpose.game";
  f.installedPackages = {"com.android.chrome", "mailapp"};
  f.network = engine::Reachability::ViaLocalNetwork;
  return f;
}

class DeviceManagerTest : public ::testing::Test {
 protected:
  explicit DeviceManagerTest(engine::DeviceFacts facts = Phone())
      : platform(std::make_unique<engine::PlatformServices>(engine::PlatformDef{.headless = true}, facts)) {
    RegisterFrameworkCoreComponents(engine::ComponentRegistry::Instance());
    DeviceManager::ResetStatics();
    RunServices::Install(platform.get());
    engine::Prefs::Install(&store);
    engine::Screen::Set(facts.screenWidth, facts.screenHeight, facts.dpi);
    engine::Trace::SetSink([this](std::string_view e, std::string_view f) {
      if (e == "vibrate") vibrations.emplace_back(f);
    });
  }
  ~DeviceManagerTest() override {
    engine::Trace::SetSink(nullptr);
    engine::Prefs::Install(nullptr);
    RunServices::Install(nullptr);
    DeviceManager::ResetStatics();
    engine::Screen::Set(1080, 1920, 420);
  }

  DeviceManager& Spawn() { return *ctx.Spawn("Device").AddComponent<DeviceManager>(); }

  engine::test::EngineTestContext ctx;
  engine::PreferenceStore store;
  std::unique_ptr<engine::PlatformServices> platform;
  std::vector<std::string> vibrations;
};

TEST_F(DeviceManagerTest, SetUpTakesTheScreenOnceAndFlagsTheFirstFrame) {
  DeviceManager& manager = Spawn();
  EXPECT_EQ(DeviceManager::Instance(), &manager);
  EXPECT_NEAR(DeviceManager::ScreenRatio(), 2340.0f / 1080.0f, 1e-5f);
  EXPECT_TRUE(DeviceManager::GalaxyScreen());
  EXPECT_FALSE(DeviceManager::StandardScreen() || DeviceManager::GalaxyTabScreen() || DeviceManager::IpadScreen());
  EXPECT_FLOAT_EQ(DeviceManager::ScreenWidth(), 1080);
  EXPECT_FLOAT_EQ(DeviceManager::ScreenHeight(), 2340);
  EXPECT_NEAR(DeviceManager::DiagonalInches(), std::hypot(1080.0f, 2340.0f) / 480.0f, 1e-4f);
  EXPECT_EQ(platform->application.TargetFrameRate(), 60);
  EXPECT_EQ(platform->application.SleepTimeout(), engine::kNeverSleep);

  EXPECT_TRUE(DeviceManager::ResolutionChanged());
  ctx.Step();
  EXPECT_FALSE(DeviceManager::ResolutionChanged());

  // Later resolution changes do not refresh the facts.
  engine::Screen::Set(1536, 2048, 480);
  EXPECT_TRUE(DeviceManager::GalaxyScreen());
}

TEST_F(DeviceManagerTest, ASecondManagerStaysInactive) {
  DeviceManager& first = Spawn();
  engine::LogCapture log;
  DeviceManager& second = Spawn();
  EXPECT_EQ(DeviceManager::Instance(), &first);
  EXPECT_FALSE(second.Owner().ActiveSelf());
}

TEST_F(DeviceManagerTest, ConversionsUseTheReportedDensityAndTheCommonCanvas) {
  Spawn();
  EXPECT_FLOAT_EQ(DeviceManager::ConvertDpToPx(10), 30);
  EXPECT_FLOAT_EQ(DeviceManager::ConvertPxToDp(30), 10);
  DeviceManager::SetCanvasSource([] { return CanvasMetrics{{720, 1560}, {720, 1280}}; });
  EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenX(100), 150);
  EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenY(100), 150);
  EXPECT_FLOAT_EQ(DeviceManager::ConvertScreenToCanvas(150), 100);
  EXPECT_FLOAT_EQ(DeviceManager::ScaleCanvasLengthReferenceToDevice(100), 1560.0f / 1280.0f * 100);
}

TEST_F(DeviceManagerTest, WithoutACanvasOrADensityLengthsPassThroughWithOneWarningEach) {
  platform->device.dpi = 0;
  Spawn();
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(DeviceManager::ConvertPxToDp(30), 30);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenX(100), 100);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertScreenToCanvas(100), 100);
    EXPECT_FLOAT_EQ(DeviceManager::ScaleCanvasLengthReferenceToDevice(100), 100);
  }
  EXPECT_FLOAT_EQ(DeviceManager::DiagonalInches(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 2);
}

TEST_F(DeviceManagerTest, ApiLevelPackagesAndCountryComeThroughTheBridge) {
  Spawn();
  int version = -1;
  EXPECT_TRUE(DeviceManager::GetAndroidVersionNum(version));
  EXPECT_EQ(version, 28);
  EXPECT_TRUE(DeviceManager::IsPackageInstalled("com.prankpose.game"));
  EXPECT_TRUE(DeviceManager::IsPackageInstalled("com.android.chrome"));
  EXPECT_FALSE(DeviceManager::IsPackageInstalled("com.nobody.app"));
  EXPECT_TRUE(IOSInstallChecker::IsPackageInstalled("mailapp://"));
  EXPECT_FALSE(IOSInstallChecker::IsPackageInstalled("nothing"));
  EXPECT_EQ(DeviceManager::GetCountryName(), "Korea");
  const std::vector<std::string> list = DeviceManager::GetCountryList();
  EXPECT_GT(list.size(), 200u);
  EXPECT_EQ(std::count(list.begin(), list.end(), "Korea"), 1);
  EXPECT_FLOAT_EQ(DeviceDisplay::scaleFactor(), 1.0f);
}

TEST_F(DeviceManagerTest, ADesktopOsTextIsNoApiLevelAndAnEmptyRegionIsEmptyWithAWarning) {
  platform->device.operatingSystem = "Linux 6.1.0-18-amd64 x86_64";
  platform->device.country.clear();
  Spawn();
  int version = -1;
  EXPECT_FALSE(DeviceManager::GetAndroidVersionNum(version));
  EXPECT_EQ(version, 0);
  engine::LogCapture log;
  EXPECT_EQ(DeviceManager::GetCountryName(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "no region"));
  platform->device.country = "ZZ";
  EXPECT_EQ(DeviceManager::GetCountryName(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "'ZZ'"));
}

TEST_F(DeviceManagerTest, TheWifiSwitchDropsALocalConnection) {
  Spawn();
  EXPECT_TRUE(DeviceManager::InternetEnabled());
  DeviceManager::SetInternetEnabled(false);
  EXPECT_FALSE(DeviceManager::InternetEnabled());
  DeviceManager::SetInternetEnabled(true);
  EXPECT_TRUE(DeviceManager::InternetEnabled());
}

TEST_F(DeviceManagerTest, VibrationGoesToTheVibratorAndIsTracedUnlessSoundIsOff) {
  Spawn();
  DeviceManager::Vibrate(DeviceManager::kTapVibrationMs);
  ASSERT_EQ(vibrations.size(), 1u);
  PreferencesManager::SetSoundState(false);
  DeviceManager::Vibrate(30);
  EXPECT_EQ(vibrations.size(), 1u) << "sound off: no buzz";
  PreferencesManager::SetSoundState(true);
  EXPECT_EQ(vibrations[0], "\"ms\":30");
  engine::LogCapture log;
  Vibration::Vibrate(0);
  EXPECT_EQ(vibrations.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "positive duration"));
}

}  // namespace
}  // namespace framework
