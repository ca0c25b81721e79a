/*
 * Starts real child processes to check how the desktop backend opens an address. A small script
 * stands in for the opener and records the arguments it gets; a path that does not exist shows the
 * failure case.
 */
#include "engine/platform/desktop_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(DesktopBackendTest, AddressReachesTheProgramAsOneArgumentWithoutAShell) {
  TempFolder dir;
  const fs::path script = dir.path / "fake-open";
  const fs::path out = dir.path / "args.txt";
  // The script records its argument count and each argument, closed by a bar. It writes to a side
  // file and renames it, so the wait below cannot see a half-written result.
  ASSERT_TRUE(Files::WriteText(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + out.string() + ".part\"\nmv \"" +
                                           out.string() + ".part\" \"" + out.string() + "\"\n")
                  .Ok());
  fs::permissions(script, fs::perms::owner_all);
  const std::string url = "mailto:a@b.c?subject=Hi $(touch pwned); `id` 'q'&body=x";
  DesktopBackend desktop({.urlOpener = script.string()});
  std::string error;
  EXPECT_TRUE(desktop.OpenUrl(url, error)) << error;
  // Opening may return before the script is done, so the test polls for up to 500 * 10 ms, or five
  // seconds.
  for (int i = 0; i < 500 && !Files::FileExists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(Files::FileExists(out));
  EXPECT_EQ(Files::ReadText(out).value, "1|" + url + "|");
  EXPECT_FALSE(Files::FileExists(dir.path / "pwned"));
}

TEST(DesktopBackendTest, AMissingProgramIsAnErrorNotACrash) {
  DesktopBackend desktop({.urlOpener = "/nonexistent/prankpose-opener"});
  std::string error;
  EXPECT_FALSE(desktop.OpenUrl("https://example.org", error));
  EXPECT_NE(error.find("could not start '/nonexistent/prankpose-opener'"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
