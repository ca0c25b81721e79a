/*
 * Covers what the device manager reports about screen, density, country, packages and network, and
 * how it passes on vibration. The fixture dresses the framework's test run as one particular
 * phone, and each test spawns the manager itself, after any change to those facts it needs at
 * start-up. Screen facts are taken once at spawn, whereas country and network are looked up when
 * asked. Results are checked through static calls, the fixture's log and the trace of vibrations.
 */
#include "framework/core/device_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/screen.h"
#include "engine/platform/platform_services.h"
#include "framework/core/device_display.h"
#include "framework/core/ios_install_checker.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/sound_manager.h"
#include "framework/core/vibration.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

// The expected numbers below come from here: 480 dpi is three pixels per dp, and the API level is
// read out of the operating system text. The app's own package name is left out of the installed
// list on purpose.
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

// Replaces the device facts and the network together with the screen, so the three agree before
// any manager reads them.
class DeviceManagerTest : public test::FrameworkTest {
 protected:
  DeviceManagerTest() {
    const engine::DeviceFacts phone = Phone();
    platform->device = phone;
    platform->network = engine::NetworkReachability(phone.network);
    engine::Screen::Set(phone.screenWidth, phone.screenHeight, phone.dpi);
  }

  // Left to the tests, because some change the facts first and one spawns two managers.
  DeviceManager& Spawn() { return *ctx.Spawn("Device").AddComponent<DeviceManager>(); }
  // One entry per vibration traced so far; the list grows through a test and is not reset between
  // checks.
  std::vector<std::string> Vibrations() const { return TraceOf("vibrate"); }
};

// The ratio is the long side over the short, 2340 / 1080 or about 2.17, and exactly one screen
// class may claim it. The diagonal is about 2577 pixels, which at 480 dpi makes 5.37 inches. The
// resolution flag is up from spawn until one frame has passed.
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

// The first manager remains the instance. The second switches off its whole game object, not just
// the component.
TEST_F(DeviceManagerTest, ASecondManagerStaysInactive) {
  DeviceManager& first = Spawn();
  DeviceManager& second = Spawn();
  EXPECT_EQ(DeviceManager::Instance(), &first);
  EXPECT_FALSE(second.Owner().ActiveSelf());
}

// A dp is 1/160 inch, so 480 dpi turns 10 dp into 30 pixels and back.
TEST_F(DeviceManagerTest, ConversionsUseTheReportedDensityAndTheCommonCanvas) {
  Spawn();
  EXPECT_FLOAT_EQ(DeviceManager::ConvertDpToPx(10), 30);
  EXPECT_FLOAT_EQ(DeviceManager::ConvertPxToDp(30), 10);
  // A screen twice the common layer's 1080 x 1920 reference: one canvas unit is two pixels.
  engine::Screen::Set(2160, 3840, 480);
  SpawnCommonLayer();
  // The canvas gets its size during a frame, so the conversions are checked after one.
  ctx.Step();
  ASSERT_FLOAT_EQ(CommonUI::RectSize().x, 1080);
  EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenX(100), 200);
  EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenY(100), 200);
  EXPECT_FLOAT_EQ(DeviceManager::ConvertScreenToCanvas(200), 100);
  // The canvas is 1080 wide, the same as the reference, so the length does not change here.
  EXPECT_FLOAT_EQ(DeviceManager::ScaleCanvasLengthReferenceToDevice(100), 100);
}

// Missing facts must not lead to a division by zero: lengths come back unchanged and the diagonal
// is 0. Twelve conversions are made, but each missing fact is reported once.
TEST_F(DeviceManagerTest, WithoutACanvasOrADensityLengthsPassThroughWithOneWarningEach) {
  platform->device.dpi = 0;
  Spawn();
  // Drops whatever start-up logged, so the final count covers the conversions and the diagonal
  // alone.
  log.clear();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(DeviceManager::ConvertPxToDp(30), 30);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenX(100), 100);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertScreenToCanvas(100), 100);
    EXPECT_FLOAT_EQ(DeviceManager::ScaleCanvasLengthReferenceToDevice(100), 100);
  }
  EXPECT_FLOAT_EQ(DeviceManager::DiagonalInches(), 0);
  EXPECT_EQ(log.size(), 2u) << "one warning for the density, one for the canvas";
}

TEST_F(DeviceManagerTest, ApiLevelPackagesAndCountryComeThroughTheBridge) {
  Spawn();
  // Starts at -1, a value no API level has, so the check proves that the call wrote its result.
  int version = -1;
  EXPECT_TRUE(DeviceManager::GetAndroidVersionNum(version));
  EXPECT_EQ(version, 28);
  // Found although the installed list lacks it: the app counts its own package as installed.
  EXPECT_TRUE(DeviceManager::IsPackageInstalled("com.prankpose.game"));
  EXPECT_TRUE(DeviceManager::IsPackageInstalled("com.android.chrome"));
  EXPECT_FALSE(DeviceManager::IsPackageInstalled("com.nobody.app"));
  // The list holds plain "mailapp", so the "://" of the scheme is ignored in the comparison.
  EXPECT_TRUE(IOSInstallChecker::IsPackageInstalled("mailapp://"));
  EXPECT_FALSE(IOSInstallChecker::IsPackageInstalled("nothing"));
  EXPECT_EQ(DeviceManager::GetCountryName(), "Korea");
  const std::vector<std::string> list = DeviceManager::GetCountryList();
  EXPECT_GT(list.size(), 200u);
  EXPECT_EQ(std::count(list.begin(), list.end(), "Korea"), 1);
  EXPECT_FLOAT_EQ(DeviceDisplay::scaleFactor(), 1.0f);
}

// A failed read of the API level returns false and also writes 0 over the caller's value. Country
// lookups warn and return "" both for no region and for an unknown one, and the second warning
// quotes the code.
TEST_F(DeviceManagerTest, ADesktopOsTextIsNoApiLevelAndAnEmptyRegionIsEmptyWithAWarning) {
  platform->device.operatingSystem = "Linux 6.1.0-18-amd64 x86_64";
  platform->device.country.clear();
  Spawn();
  int version = -1;
  EXPECT_FALSE(DeviceManager::GetAndroidVersionNum(version));
  EXPECT_EQ(version, 0);
  EXPECT_EQ(DeviceManager::GetCountryName(), "");
  EXPECT_TRUE(Logged("no region"));
  platform->device.country = "ZZ";
  EXPECT_EQ(DeviceManager::GetCountryName(), "");
  EXPECT_TRUE(Logged("'ZZ'"));
}

// The phone is connected through the local network alone, so switching that off leaves it without
// internet until it is switched on again.
TEST_F(DeviceManagerTest, TheWifiSwitchDropsALocalConnection) {
  Spawn();
  EXPECT_TRUE(DeviceManager::InternetEnabled());
  DeviceManager::SetInternetEnabled(false);
  EXPECT_FALSE(DeviceManager::InternetEnabled());
  DeviceManager::SetInternetEnabled(true);
  EXPECT_TRUE(DeviceManager::InternetEnabled());
}

// Without a sound manager the stored sound preference decides whether the phone buzzes; once one
// exists, its mute does, and that is on until RestoreSoundState lifts it.
TEST_F(DeviceManagerTest, VibrationGoesToTheVibratorAndIsTracedUnlessSoundIsOff) {
  Spawn();
  DeviceManager::Vibrate(DeviceManager::kTapVibrationMs);
  ASSERT_EQ(Vibrations().size(), 1u);
  PreferencesManager::SetSoundState(false);
  DeviceManager::Vibrate(30);
  EXPECT_EQ(Vibrations().size(), 1u) << "sound off: no buzz";
  PreferencesManager::SetSoundState(true);
  // The first entry came from the tap constant, so this also fixes that constant at 30 ms.
  EXPECT_EQ(Vibrations()[0], "\"ms\":30");
  // With a sound manager its Mute decides, so the start-up silence holds the buzz too.
  ctx.Spawn("Sound").AddComponent<SoundManager>();
  DeviceManager::Vibrate(30);
  EXPECT_EQ(Vibrations().size(), 1u) << "silent while the logo shows";
  SoundManager::RestoreSoundState();
  DeviceManager::Vibrate(30);
  EXPECT_EQ(Vibrations().size(), 2u);
  // A zero duration is refused with a log line and leaves no trace, even though sound is on by
  // now.
  Vibration::Vibrate(0);
  EXPECT_EQ(Vibrations().size(), 2u);
  EXPECT_TRUE(Logged("positive duration"));
}

}  // namespace
}  // namespace framework
