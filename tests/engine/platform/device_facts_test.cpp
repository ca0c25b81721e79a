#include "engine/platform/device_facts.h"

#include <gtest/gtest.h>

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

  DeviceFacts withChosen = ResolveDeviceFacts(&chosen, machine, defaults);
  EXPECT_EQ(withChosen.model, "Chosen");
  EXPECT_EQ(withChosen.operatingSystem, "Linux 6.1 x86_64");
  EXPECT_EQ(withChosen.apiLevel, 30);
  EXPECT_EQ(withChosen.country, "DE");
  EXPECT_EQ(withChosen.screenWidth, 720);
  EXPECT_EQ(withChosen.screenHeight, 1920) << "built-in value when nobody states one";

  DeviceFacts without = ResolveDeviceFacts(nullptr, machine, defaults);
  EXPECT_EQ(without.model, "Machine");
  EXPECT_FALSE(without.network);
}

TEST(DeviceFactsTest, LocaleNamesGiveLanguageAndCountry) {
  struct Case {
    const char* locale;
    const char* language;
    const char* country;
  };
  for (Case c : {Case{"en_US.UTF-8", "en", "US"}, Case{"ko_KR", "ko", "KR"}, Case{"de-AT", "de", "AT"},
                 Case{"C", "", ""}, Case{"POSIX", "", ""}, Case{"C.UTF-8", "", ""}, Case{"fr", "fr", ""},
                 Case{"sr_RS@latin", "sr", "RS"}, Case{"", "", ""}}) {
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
  EXPECT_FALSE(machine.apiLevel);
}

}  // namespace
}  // namespace engine
