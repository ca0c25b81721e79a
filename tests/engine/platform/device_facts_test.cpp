/*
 * Checks where device facts come from and how they are combined. Partial profiles are merged field
 * by field, with a chosen profile ahead of the machine's own facts and those ahead of the
 * defaults. The other tests cover the sources: locale names, the running machine, and browser user
 * agent strings. A source leaves unknown facts empty.
 */
#include "engine/platform/device_facts.h"

#include <gtest/gtest.h>

#include "engine/platform/browser/browser_facts.h"

namespace engine {
namespace {

TEST(DeviceFactsTest, ChosenProfileBeatsMachineWhichBeatsDefaults) {
  DeviceProfile chosen;
  chosen.model = "Chosen";
  DeviceProfile machine;
  machine.model = "Machine";
  machine.operatingSystem = "Linux 6.1 x86_64";
  machine.country = "DE";
  DeviceProfile defaults;
  defaults.model = "Default";
  defaults.operatingSystem = "Android OS 11 / API-30";
  defaults.apiLevel = 30;
  defaults.country = "US";
  defaults.screenWidth = 720;

  // Each field is settled on its own. The chosen profile states only a model, so the system and
  // country come from the machine, and the API level and width, which the machine lacks, come from
  // the defaults.
  DeviceFacts withChosen = ResolveDeviceFacts(&chosen, machine, defaults);
  EXPECT_EQ(withChosen.model, "Chosen");
  EXPECT_EQ(withChosen.operatingSystem, "Linux 6.1 x86_64");
  EXPECT_EQ(withChosen.apiLevel, 30);
  EXPECT_EQ(withChosen.country, "DE");
  EXPECT_EQ(withChosen.screenWidth, 720);
  EXPECT_EQ(withChosen.screenHeight, 1920) << "built-in value when nobody states one";

  // A null pointer means that no profile was chosen, and the machine then comes first.
  DeviceFacts without = ResolveDeviceFacts(nullptr, machine, defaults);
  EXPECT_EQ(without.model, "Machine");
  // No profile states a network and there is no built-in value for it, so it stays unset.
  EXPECT_FALSE(without.network);
}

TEST(DeviceFactsTest, LocaleNamesGiveLanguageAndCountry) {
  struct Case {
    const char* locale;
    const char* language;
    const char* country;
  };
  // Encoding and modifier suffixes are dropped, and a hyphen separates as well as an underscore.
  // "C" and "POSIX" name no language, so both parts come out empty.
  for (Case c : {Case{"en_US.UTF-8", "en", "US"}, Case{"ko_KR", "ko", "KR"}, Case{"de-AT", "de", "AT"},
                 Case{"C", "", ""}, Case{"POSIX", "", ""}, Case{"C.UTF-8", "", ""}, Case{"fr", "fr", ""},
                 Case{"sr_RS@latin", "sr", "RS"}, Case{"", "", ""}}) {
    // Starting from "x" shows that the parser clears both outputs even when the locale states
    // nothing; a leftover would fail the comparison with "".
    std::string language = "x", country = "x";
    ParseLocaleName(c.locale, language, country);
    EXPECT_EQ(language, c.language) << c.locale;
    EXPECT_EQ(country, c.country) << c.locale;
  }
}

TEST(DeviceFactsTest, MachineTellsItsOperatingSystem) {
  DeviceProfile machine = MachineDeviceFacts();
  ASSERT_TRUE(machine.operatingSystem);
  EXPECT_NE(machine.operatingSystem->find("Linux"), std::string::npos);
  // The machine states no API level, which leaves that field for the defaults to fill.
  EXPECT_FALSE(machine.apiLevel);
}

TEST(DeviceFactsTest, UserAgentsTellTheSystemTheModelAndWhetherItIsAPhone) {
  struct Case {
    const char* agent;
    const char* os;
    const char* model;
    bool phone;
  };
  // Version numbers written with underscores come out with dots, so 17_4 gives "iOS 17.4". The
  // phone flag is also set for the tablet row, while the desktop systems and Chrome OS leave it
  // off. Desktop rows give no model, and an agent without a known system gives empty texts and no
  // phone.
  const Case cases[] = {
      {"Mozilla/5.0 (Linux; Android 14; Pixel 7 Build/UQ1A.240205.004) AppleWebKit/537.36 (KHTML, like Gecko) "
       "Chrome/120.0 Mobile Safari/537.36",
       "Android 14", "Pixel 7", true},
      // Chrome's reduced agent hides the model behind a "K".
      {"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
       "Android 10", "", true},
      {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
       "Version/17.4 Mobile/15E148 Safari/604.1",
       "iOS 17.4", "iPhone", true},
      {"Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148",
       "iOS 16.6", "iPad", true},
      {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36",
       "Windows 10", "", false},
      {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 "
       "Safari/605.1.15",
       "macOS 10.15.7", "", false},
      {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) HeadlessChrome/156.0.0.0 Safari/537.36",
       "Linux x86_64", "", false},
      {"Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36",
       "ChromeOS", "", false},
      {"", "", "", false},
      {"curl/8.0", "", "", false},
  };
  for (const Case& c : cases) {
    const UserAgentFacts f = ParseUserAgent(c.agent);
    EXPECT_EQ(f.operatingSystem, c.os) << c.agent;
    EXPECT_EQ(f.model, c.model) << c.agent;
    EXPECT_EQ(f.phone, c.phone) << c.agent;
  }
}

}  // namespace
}  // namespace engine
