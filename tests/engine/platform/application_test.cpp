#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

TEST(ApplicationTest, DataDirHoldsDataAndCache) {
  Application app({.dataDir = std::filesystem::path("/tmp/pp-data"), .assetsDir = std::filesystem::path("/opt/a")});
  EXPECT_EQ(app.ProductName(), "Prank Pose");
  EXPECT_FALSE(app.Version().empty());
  EXPECT_EQ(app.Platform(), "Linux");
  EXPECT_EQ(app.DataFolder(), "/tmp/pp-data");
  EXPECT_EQ(app.TemporaryCacheFolder(), "/tmp/pp-data/cache");
  EXPECT_EQ(app.AssetsFolder(), "/opt/a");
}

TEST(ApplicationTest, XdgFoldersAreUsedWithoutDataDir) {
  const char* oldCache = std::getenv("XDG_CACHE_HOME");
  const std::string saved = oldCache ? oldCache : "";
  setenv("XDG_CACHE_HOME", "/tmp/xdg-cache", 1);
  Application app;
  EXPECT_EQ(app.TemporaryCacheFolder(), "/tmp/xdg-cache/prankpose");
  setenv("XDG_CACHE_HOME", "relative/ignored", 1);
  EXPECT_NE(Application().TemporaryCacheFolder().string().find(".cache/prankpose"), std::string::npos);
  if (oldCache)
    setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");
  EXPECT_TRUE(std::filesystem::exists(app.AssetsFolder() / "device" / "default.json"));
}

TEST(ApplicationTest, SwitchesValidateAndQuitIsTracedOnce) {
  Application app;
  LogCapture log;
  app.SetTargetFrameRate(60);
  app.SetTargetFrameRate(0);
  EXPECT_EQ(app.TargetFrameRate(), 60);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "SetTargetFrameRate(0)"));
  app.SetSleepTimeout(-7);
  EXPECT_EQ(app.SleepTimeout(), kNeverSleep);

  int quits = 0;
  Trace::SetSink([&](std::string_view event, std::string_view) { quits += event == "quit"; });
  app.Quit();
  app.Quit();
  Trace::SetSink({});
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace engine
