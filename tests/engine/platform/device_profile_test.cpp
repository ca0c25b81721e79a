/*
 * Checks how a device profile in JSON is read into a set of optional fields. Parsing works on text
 * plus a file name used for messages, and loading reads the text from disk first. A field that is
 * left out stays unset, so that other sources can fill it when facts are resolved; a field that is
 * present must be valid. Errors name the file and the full path of the field. The profile in the
 * source tree is checked with the same loader.
 */
#include "engine/platform/device_profile.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/platform/device_facts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/source_path.h"

namespace engine {
namespace {

TEST(DeviceProfileTest, FullProfileReadsEveryField) {
  // The raw string needs its own delimiter because the system name ends in a parenthesis followed
  // by a quote, which would close a plain raw string early.
  DeviceProfileResult r = ParseDeviceProfile(R"j({
    "model": "Tab S", "os": "Android OS 9 / API-28 (PPR1)", "apiLevel": 28,
    "screen": {"width": 1600, "height": 2560, "dpi": 320.5, "orientation": "landscapeLeft"},
    "locale": {"country": "KR", "language": "ko"}, "packageName": "com.x.game",
    "installedPackages": ["com.a", "com.b"], "network": "carrier", "wifiEnabled": false})j",
                                             "tab.json");
  ASSERT_TRUE(r.Ok()) << r.error;
  const DeviceProfile& p = r.profile;
  // The fields are optional, and an unset one never equals a plain value, so these comparisons
  // also prove that the field was read.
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
  // Stating one field of the screen does not imply the others: its width stays unset and is not
  // set to zero.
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
  // Most rows hold one fault. The side limits are tried just outside, at 15 and 16385. The value
  // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1 if it were
  // forced into a signed one. In the trailing comma row, column 15 is the closing brace, counted
  // from one, where another key had to follow.
  const ErrorCase cases[] = {
      {R"({"screen": {"width": "wide"}})", "field 'screen.width'"},
      {R"({"screen": {"width": -5}})", "field 'screen.width'"},
      {R"({"screen": {"height": 1.5}})", "field 'screen.height'"},
      {R"({"screen": {"dpi": -1}})", "field 'screen.dpi'"},
      // Sides are bounded as --screen's are: past them a screenshot or a window cannot be made.
      {R"({"screen": {"width": 2147483647, "height": 2147483647}})",
       "field 'screen.width': expected a whole number of pixels 16..16384, got number 2147483647"},
      {R"({"screen": {"width": 1080, "height": 100000}})", "field 'screen.height'"},
      {R"({"screen": {"width": 16385}})", "field 'screen.width'"},
      {R"({"screen": {"height": 15}})", "field 'screen.height'"},
      {R"({"screen": {"orientation": "sideways"}})", "field 'screen.orientation'"},
      {R"({"screen": {"size": 5}})", "field 'screen.size': unknown field"},
      {R"({"screen": 5})", "field 'screen'"},
      {R"({"network": "wifi"})", "field 'network'"},
      {R"({"locale": {"country": "usa"}})", "field 'locale.country'"},
      {R"({"locale": {"country": " "}})", "field 'locale.country'"},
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
    // No such file is read here; the name is passed along only so that it appears in the message.
    DeviceProfileResult r = ParseDeviceProfile(c.json, "phones/odd.json");
    EXPECT_FALSE(r.Ok()) << c.json;
    EXPECT_NE(r.error.find("phones/odd.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.mustContain), std::string::npos) << r.error;
  }
}

TEST(DeviceProfileTest, EveryFactTheDeviceCanHaveCanBeStated) {
  // A display that reports no density and a locale without a region are real devices.
  DeviceProfileResult r =
      ParseDeviceProfile(R"({"screen": {"width": 16, "height": 16384, "dpi": 0}, "locale": {"country": ""}})", "p.json");
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.profile.screenWidth, 16);
  EXPECT_EQ(r.profile.screenHeight, 16384);
  EXPECT_EQ(r.profile.dpi, 0.0f);
  EXPECT_EQ(r.profile.country, "");
  DeviceProfile machine;
  machine.dpi = 401.0f;
  machine.country = "DE";
  // The machine states other values for both facts. Zero and the empty text must still win, so the
  // merge has to ask whether a field is set, not whether its value is non-zero or non-empty.
  const DeviceFacts facts = ResolveDeviceFacts(&r.profile, machine, {});
  EXPECT_EQ(facts.dpi, 0.0f) << "the stated fact wins over the machine's";
  EXPECT_EQ(facts.country, "");
}

TEST(DeviceProfileTest, LoadingReportsAMissingFileWithItsPath) {
  TempFolder dir;
  DeviceProfileResult r = LoadDeviceProfile(dir.path / "none.json");
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error.find("none.json"), std::string::npos);
  // The same folder then gets a valid file, so the failure above was due to the missing file and
  // not to the folder.
  ASSERT_TRUE(Files::WriteText(dir.path / "ok.json", R"({"model": "M"})").Ok());
  EXPECT_EQ(LoadDeviceProfile(dir.path / "ok.json").profile.model, "M");
}

TEST(DeviceProfileTest, ShippedDefaultProfileIsValidAndComplete) {
  DeviceProfileResult r = LoadDeviceProfile(test::SourcePath("data/device/default.json"));
  ASSERT_TRUE(r.Ok()) << r.error;
  // These conditions test whether each optional field is present, not what it holds. Language,
  // orientation, network, wifi state and installed packages are not demanded of the default
  // profile.
  EXPECT_TRUE(r.profile.model && r.profile.operatingSystem && r.profile.apiLevel && r.profile.screenWidth &&
              r.profile.screenHeight && r.profile.dpi && r.profile.country && r.profile.packageName);
}

TEST(DeviceProfileTest, NamesRoundTrip) {
  // The values are listed by hand here and in the loop below, so a new enumerator is covered only
  // once it is added.
  for (Reachability v : {Reachability::NotReachable, Reachability::ViaCarrier, Reachability::ViaLocalNetwork})
    EXPECT_EQ(ParseReachability(ReachabilityName(v)), v);
  for (ScreenOrientation v : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                              ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
    EXPECT_EQ(ParseScreenOrientation(ScreenOrientationName(v)), v);
}

}  // namespace
}  // namespace engine
