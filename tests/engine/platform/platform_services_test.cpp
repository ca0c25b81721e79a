#include "engine/platform/platform_services.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(PlatformServicesTest, ChosenProfileShapesTheDeviceAndFoldersAreMade) {
  TempFolder dir;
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
  PlatformServices& p = *r.Get();
  EXPECT_EQ(p.device.screenWidth, 1536);
  EXPECT_EQ(p.device.operatingSystem, "Android OS 9 / API-28 (PPR1)");
  EXPECT_EQ(p.device.packageName, "com.prankpose.game") << "from the shipped default profile";
  EXPECT_FALSE(p.network.InternetReachable());
  EXPECT_TRUE(Files::FolderExists(dir.path / "data" / "cache"));
  EXPECT_EQ(p.clock.Now(), (DateTime{2027, 3, 1, 10, 0, 0}));
  EXPECT_EQ(p.random.NextUInt(), RandomSource(5).NextUInt());
  EXPECT_FALSE(p.bridge.Call("getPackageInfo", {std::string("com.prankpose.game"), int64_t{0}}).HasError());
  EXPECT_TRUE(p.urls.Open("https://example.org")) << "headless runs trace addresses without starting a browser";
}

TEST(PlatformServicesTest, ACacheFolderThatCannotBeMadeStopsNothingAndIsNamed) {
  TempFolder dir;
  ASSERT_TRUE(Files::CreateFolders(dir.path / "data").Ok());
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
  ASSERT_TRUE(Files::WriteText(dir.path / "bad.json", R"({"screen": {"dpi": "high"}})").Ok());
  const Result<std::unique_ptr<PlatformServices>> r = CreatePlatformServices(
      {.application = {.dataDir = dir.path / "data"}, .deviceProfile = dir.path / "bad.json"});
  ASSERT_TRUE(r.HasError());
  EXPECT_NE(r.GetError().find("bad.json: field 'screen.dpi'"), std::string::npos) << r.GetError();
}

}  // namespace
}  // namespace engine
