/*
 * Checks the application object: the folders it reports, its validated settings, how it quits and
 * when it counts as suspended. Folders come from the given options or else from the environment.
 * Quit and background changes are observed through a trace sink that each test installs and
 * removes again, since the sink is shared by the whole process. The log capture shows which inputs
 * were refused.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

TEST(ApplicationTest, DataDirHoldsDataAndCache) {
  Application app({.dataDir = std::filesystem::path("/tmp/pp-data"), .assetsDir = std::filesystem::path("/opt/a")});
  EXPECT_EQ(app.ProductName(), "Prank Pose");
  EXPECT_FALSE(app.Version().empty());
#if defined(__EMSCRIPTEN__)
  EXPECT_EQ(app.Platform(), "WebGL");
#else
  EXPECT_EQ(app.Platform(), "Linux");
#endif
  EXPECT_EQ(app.DataFolder(), "/tmp/pp-data");
  EXPECT_EQ(app.TemporaryCacheFolder(), "/tmp/pp-data/cache");
  EXPECT_EQ(app.AssetsFolder(), "/opt/a");
}

TEST(ApplicationTest, XdgFoldersAreUsedWithoutDataDir) {
  const char* oldCache = std::getenv("XDG_CACHE_HOME");
  // The text is copied because a later setenv may invalidate the pointer getenv returned. The
  // pointer itself is only tested for null afterwards, to tell an unset variable from an empty
  // one.
  const std::string saved = oldCache ? oldCache : "";
  setenv("XDG_CACHE_HOME", "/tmp/xdg-cache", 1);
  Application app;
  EXPECT_EQ(app.TemporaryCacheFolder(), "/tmp/xdg-cache/prankpose");
  // A relative path does not count as a cache folder, so a newly built application falls back to
  // the .cache folder.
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
  // Zero is refused with a warning, and the earlier rate of 60 stays in force.
  app.SetTargetFrameRate(0);
  EXPECT_EQ(app.TargetFrameRate(), 60);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "SetTargetFrameRate(0)"));
  app.SetSleepTimeout(-7);
  EXPECT_EQ(app.SleepTimeout(), kNeverSleep);

  int quits = 0;
  // The comparison adds 1 for a quit event and 0 for others, so calling Quit twice must still
  // leave the sum at 1.
  Trace::SetSink([&](std::string_view event, std::string_view) { quits += event == "quit"; });
  app.Quit();
  app.Quit();
  // The sink refers to a local variable, so it has to go before the test returns.
  Trace::SetSink({});
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(quits, 1);
}

TEST(ApplicationTest, AQuitRequestFromOutsideGoesThroughTheHandler) {
  std::vector<std::string> trace;
  Trace::SetSink([&](std::string_view event, std::string_view) { trace.emplace_back(event); });
  Application app;
  int asked = 0;
  // The handler refuses the first request and allows the second, which shows that it is asked anew
  // each time and that a refusal leaves no trace.
  app.SetWantsToQuit([&] {
    ++asked;
    return asked > 1;
  });
  EXPECT_FALSE(app.RequestQuit()) << "the handler said no";
  EXPECT_FALSE(app.QuitRequested());
  EXPECT_TRUE(app.RequestQuit());
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(trace, std::vector<std::string>{"quit"}) << "an allowed request quits as the game's own quit does";
  Application plain;
  EXPECT_TRUE(plain.RequestQuit()) << "without a handler quitting is allowed";
  Trace::SetSink({});
}

TEST(ApplicationTest, ItIsSuspendedOnlyInTheBackgroundWithRunningThereOff) {
  std::vector<std::string> trace;
  Trace::SetSink([&](std::string_view event, std::string_view fields) {
    if (event == "background") trace.emplace_back(fields);
  });
  Application app;
  EXPECT_TRUE(app.RunInBackground() && app.InForeground() && !app.Suspended());
  // Going to the background while running there is allowed changes nothing, so it writes no trace
  // line.
  app.SetInForeground(false);
  EXPECT_FALSE(app.Suspended()) << "running in the background is on by default";
  app.SetRunInBackground(false);
  EXPECT_TRUE(app.Suspended());
  // Already in the background, so this repeat adds no line. The four expected lines come from
  // switching background running off, returning to the foreground, leaving it again and switching
  // background running back on.
  app.SetInForeground(false);
  app.SetInForeground(true);
  EXPECT_FALSE(app.Suspended());
  app.SetInForeground(false);
  app.SetRunInBackground(true);
  EXPECT_FALSE(app.Suspended());
  EXPECT_EQ(trace, (std::vector<std::string>{R"("paused":true)", R"("paused":false)", R"("paused":true)",
                                             R"("paused":false)"}))
      << "one line per change";
  Trace::SetSink({});
}

}  // namespace
}  // namespace engine
