#include "engine/platform/device_profile.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(DeviceProfileTest, FullProfileReadsEveryField) {
  DeviceProfileResult r = ParseDeviceProfile(R"j({
    "model": "Tab S", "os": "Android OS 9 / API-28 (PPR1)", "apiLevel": 28,
    "screen": {"width": 1600, "height": 2560, "dpi": 320.5, "orientation": "landscapeLeft"},
    "locale": {"country": "KR", "language": "ko"}, "packageName": "com.x.game",
    "installedPackages": ["com.a", "com.b"], "network": "carrier", "wifiEnabled": false})j",
                                             "tab.json");
  ASSERT_TRUE(r.Ok()) << r.error;
  const DeviceProfile& p = r.profile;
  EXPECT_EQ(p.model, "Tab S");
  EXPECT_EQ(p.apiLevel, 28);
  EXPECT_EQ(p.screenWidth, 1600);
  EXPECT_EQ(p.screenHeight, 2560);
  EXPECT_FLOAT_EQ(*p.dpi, 320.5f);
  EXPECT_EQ(p.orientation, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(p.country, "KR");
  EXPECT_EQ(p.installedPackages, (std::vector<std::string>{"com.a", "com.b"}));
  EXPECT_EQ(p.network, Reachability::ViaCarrier);
  EXPECT_EQ(p.wifiEnabled, false);
}

TEST(DeviceProfileTest, MissingFieldsStayUnset) {
  DeviceProfileResult r = ParseDeviceProfile(R"({"screen": {"dpi": 480}})", "p.json");
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_FALSE(r.profile.screenWidth);
  EXPECT_FALSE(r.profile.model);
  EXPECT_EQ(r.profile.dpi, 480.0f);
}

struct ErrorCase {
  const char* json;
  const char* mustContain;
};

TEST(DeviceProfileTest, MalformedProfilesNameTheFileAndField) {
  const ErrorCase cases[] = {
      {R"({"screen": {"width": "wide"}})", "field 'screen.width'"},
      {R"({"screen": {"width": -5}})", "field 'screen.width'"},
      {R"({"screen": {"height": 1.5}})", "field 'screen.height'"},
      {R"({"screen": {"dpi": 0}})", "field 'screen.dpi'"},
      {R"({"screen": {"orientation": "sideways"}})", "field 'screen.orientation'"},
      {R"({"screen": {"size": 5}})", "field 'screen.size': unknown field"},
      {R"({"screen": 5})", "field 'screen'"},
      {R"({"network": "wifi"})", "field 'network'"},
      {R"({"locale": {"country": "usa"}})", "field 'locale.country'"},
      {R"({"locale": {"language": "EN"}})", "field 'locale.language'"},
      {R"({"installedPackages": ["a", 3]})", "field 'installedPackages'"},
      {R"({"wifiEnabled": 1})", "field 'wifiEnabled'"},
      {R"({"apiLevel": 99999999999})", "field 'apiLevel'"},
      {R"({"modle": "x"})", "field 'modle': unknown field"},
      {R"({"model": "x",})", "not valid JSON at line 1, column 15"},
      // Beyond double range, and beyond float range where a float is kept.
      {R"({"screen": {"dpi": 1e400}})", "not valid JSON at line 1, column 20: number overflow"},
      {R"({"screen": {"dpi": 1e39}})", "field 'screen.dpi'"},
      {R"({"screen": {"width": 18446744073709551615}})", "field 'screen.width'"},
      // Untrusted text stays on one line and never reaches the terminal raw.
      {"{\"mod\\nle\\u001b[2J\": 1}", R"(field 'mod\nle\x1b[2J': unknown field)"},
      {R"([1, 2])", "expected a JSON object"},
      {"", "not valid JSON"},
  };
  for (const ErrorCase& c : cases) {
    DeviceProfileResult r = ParseDeviceProfile(c.json, "phones/odd.json");
    EXPECT_FALSE(r.Ok()) << c.json;
    EXPECT_NE(r.error.find("phones/odd.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.mustContain), std::string::npos) << r.error;
  }
}

TEST(DeviceProfileTest, LoadingReportsAMissingFileWithItsPath) {
  TempFolder dir;
  DeviceProfileResult r = LoadDeviceProfile(dir.path / "none.json");
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error.find("none.json"), std::string::npos);
  ASSERT_TRUE(Files::WriteText(dir.path / "ok.json", R"({"model": "M"})").Ok());
  EXPECT_EQ(LoadDeviceProfile(dir.path / "ok.json").profile.model, "M");
}

TEST(DeviceProfileTest, ShippedDefaultProfileIsValidAndComplete) {
  DeviceProfileResult r = LoadDeviceProfile(std::filesystem::path(PRANKPOSE_SOURCE_ROOT) / "data/device/default.json");
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_TRUE(r.profile.model && r.profile.operatingSystem && r.profile.apiLevel && r.profile.screenWidth &&
              r.profile.screenHeight && r.profile.dpi && r.profile.country && r.profile.packageName);
}

TEST(DeviceProfileTest, NamesRoundTrip) {
  for (Reachability v : {Reachability::NotReachable, Reachability::ViaCarrier, Reachability::ViaLocalNetwork})
    EXPECT_EQ(ParseReachability(ReachabilityName(v)), v);
  for (ScreenOrientation v : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                              ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
    EXPECT_EQ(ParseScreenOrientation(ScreenOrientationName(v)), v);
}

}  // namespace
}  // namespace engine
