/*
 * Builds the whole set of platform services through CreatePlatformServices and checks how its
 * parts are wired together. Options, a device profile file and an optional backend go in; the
 * device, network, clock, random source, bridge and URL opener that come out must reflect them.
 * ScriptedMachine replaces the real machine so that a test can change its answers after creation.
 * The last tests separate a failure that is just logged, an unusable cache folder, from one that
 * stops creation, a malformed profile.
 */
#include "engine/platform/platform_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/platform_backend.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(PlatformServicesTest, ChosenProfileShapesTheDeviceAndFoldersAreMade) {
  TempFolder dir;
  // The raw string needs the delimiter j because the JSON itself contains a parenthesis followed
  // by a quote after PPR1, which would end a plain raw string early.
  ASSERT_TRUE(Files::WriteText(dir.path / "tablet.json",
                               R"j({"screen": {"width": 1536, "height": 2048, "dpi": 264}, "network": "none",
                                   "os": "Android OS 9 / API-28 (PPR1)"})j")
                  .Ok());
  const Result<std::unique_ptr<PlatformServices>> r =
      CreatePlatformServices({.application = {.dataDir = dir.path / "data"},
                              .deviceProfile = dir.path / "tablet.json",
                              .seed = 5,
                              .now = DateTime{2027, 3, 1, 10, 0, 0},
                              .headless = true});
  ASSERT_FALSE(r.HasError()) << r.GetError();
  // r owns the services through its unique_ptr, so p is valid only while r lives.
  PlatformServices& p = *r.Get();
  EXPECT_EQ(p.device.screenWidth, 1536);
  EXPECT_EQ(p.device.operatingSystem, "Android OS 9 / API-28 (PPR1)");
  // The tablet profile sets just screen, network and os; fields it leaves out, like this one, are
  // filled from the default.
  EXPECT_EQ(p.device.packageName, "com.prankpose.game") << "from the shipped default profile";
  EXPECT_FALSE(p.network.InternetReachable());
  // The test made neither data nor cache, so creation has to make both levels.
  EXPECT_TRUE(Files::FolderExists(dir.path / "data" / "cache"));
  EXPECT_EQ(p.clock.Now(), (DateTime{2027, 3, 1, 10, 0, 0}));
  // Comparing with the first number of a fresh source with seed 5 also means that creating the
  // services must not draw from p.random.
  EXPECT_EQ(p.random.NextUInt(), RandomSource(5).NextUInt());
  EXPECT_FALSE(p.bridge.Call("getPackageInfo", {std::string("com.prankpose.game"), int64_t{0}}).HasError());
  EXPECT_TRUE(p.urls.Open("https://example.org")) << "headless runs trace addresses without starting a browser";
}

// Another machine under the same services, as a browser build brings its own: what it tells and
// what it is asked.
class ScriptedMachine final : public PlatformBackend {
 public:
  // Sets two fields and leaves the rest at the defaults of DeviceProfile.
  DeviceProfile MachineFacts() const override {
    DeviceProfile p;
    p.operatingSystem = "Browser 1.0";
    p.country = "JP";
    return p;
  }
  bool NetworkUp() const override { return online; }
  bool OpenUrl(const std::string& url, std::string& error) override {
    // Recorded before the refusal is decided, so opened lists the addresses that reached the
    // machine, including those it turned down.
    opened.push_back(url);
    if (refuse) error = "popup blocked";
    return !refuse;
  }
  bool online = false;
  bool refuse = false;
  std::vector<std::string> opened;
};

TEST(PlatformServicesTest, TheMachineAnswersThroughItsBackend) {
  TempFolder dir;
  // Shared ownership lets the test keep its own pointer and flip online and refuse after the
  // services were built.
  auto machine = std::make_shared<ScriptedMachine>();
  const Result<std::unique_ptr<PlatformServices>> r =
      CreatePlatformServices({.application = {.dataDir = dir.path}, .backend = machine});
  ASSERT_FALSE(r.HasError()) << r.GetError();
  PlatformServices& p = *r.Get();
  EXPECT_EQ(p.device.operatingSystem, "Browser 1.0") << "the machine's facts, over the shipped defaults";
  EXPECT_EQ(p.device.country, "JP");
  EXPECT_FALSE(p.network.InternetReachable());
  // No service is rebuilt or told of the change; the next question has to reach NetworkUp again.
  machine->online = true;
  EXPECT_TRUE(p.network.InternetReachable()) << "asked each time";
  EXPECT_TRUE(p.urls.Open("https://example.org/a"));
  EXPECT_FALSE(p.urls.Open("file:///etc/passwd")) << "the checks stay above the backend";
  machine->refuse = true;
  LogCapture log;
  EXPECT_FALSE(p.urls.Open("mailto:help@example.org"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "popup blocked"));
  // The file address is absent because it was refused before the backend, while the mailto address
  // is present because the backend itself refused it.
  EXPECT_EQ(machine->opened, (std::vector<std::string>{"https://example.org/a", "mailto:help@example.org"}));
}

TEST(PlatformServicesTest, ACacheFolderThatCannotBeMadeStopsNothingAndIsNamed) {
  TempFolder dir;
  ASSERT_TRUE(Files::CreateFolders(dir.path / "data").Ok());
  // A plain file already holds the name cache, so a folder of that name cannot be created.
  ASSERT_TRUE(Files::WriteText(dir.path / "data" / "cache", "a file where the folder belongs").Ok());
  LogCapture log;
  const Result<std::unique_ptr<PlatformServices>> r =
      CreatePlatformServices({.application = {.dataDir = dir.path / "data"}, .headless = true});
  ASSERT_FALSE(r.HasError()) << r.GetError();
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "cache: "));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "downloads and analytics are not kept for this run"));
}

TEST(PlatformServicesTest, MalformedProfileIsAnErrorWithPathAndField) {
  TempFolder dir;
  // The dpi is a string where a number belongs; the error must give the nested field as the dotted
  // path screen.dpi.
  ASSERT_TRUE(Files::WriteText(dir.path / "bad.json", R"({"screen": {"dpi": "high"}})").Ok());
  const Result<std::unique_ptr<PlatformServices>> r = CreatePlatformServices(
      {.application = {.dataDir = dir.path / "data"}, .deviceProfile = dir.path / "bad.json"});
  ASSERT_TRUE(r.HasError());
  EXPECT_NE(r.GetError().find("bad.json: field 'screen.dpi'"), std::string::npos) << r.GetError();
}

}  // namespace
}  // namespace engine
