#include "tests/support/browser_skip.h"
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(UrlOpenerTest, OnlyWebAndMailAddressesAreOpenable) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/store?id=com.x", true},
      {"http://127.0.0.1:8080/", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:help@example.org?subject=Hi there&body=a%20b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"mailto:", false},
      {"--help", false},
      {"https://example.org/\nrm", false},
      {"", false},
      {"/usr/bin/xterm", false},
  };
  for (auto [url, ok] : cases) EXPECT_EQ(IsOpenableUrl(url), ok) << url;
}

class UrlOpenerTraceTest : public ::testing::Test {
 protected:
  UrlOpenerTraceTest() {
    Trace::SetSink([this](std::string_view event, std::string_view fields) {
      trace.push_back(std::string(event) + " " + std::string(fields));
    });
  }
  ~UrlOpenerTraceTest() override { Trace::SetSink({}); }
  std::vector<std::string> trace;
};

TEST_F(UrlOpenerTraceTest, AddressReachesTheProgramAsOneArgumentWithoutAShell) {
  SKIP_IN_BROWSER_BUILD("a page opens addresses in a new tab, not through a program");
  TempFolder dir;
  const fs::path script = dir.path / "fake-open";
  const fs::path out = dir.path / "args.txt";
  ASSERT_TRUE(Files::WriteText(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + out.string() + ".part\"\nmv \"" +
                                           out.string() + ".part\" \"" + out.string() + "\"\n")
                  .Ok());
  fs::permissions(script, fs::perms::owner_all);
  const std::string url = "mailto:a@b.c?subject=Hi $(touch pwned); `id` 'q'&body=x";
  UrlOpener opener({.program = script.string()});
  EXPECT_TRUE(opener.Open(url));
  for (int i = 0; i < 500 && !Files::FileExists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(Files::FileExists(out));
  EXPECT_EQ(Files::ReadText(out).value, "1|" + url + "|");
  EXPECT_FALSE(Files::FileExists(dir.path / "pwned"));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0], "open_url \"url\":" + Trace::Quote(url));
}

TEST_F(UrlOpenerTraceTest, RefusedAddressIsWarnedTracedAndNotStarted) {
  TempFolder dir;
  UrlOpener opener({.program = (dir.path / "must-not-run").string()});
  LogCapture log;
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "only http, https and mailto"));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0], "open_url \"url\":\"file:///etc/passwd\",\"refused\":true");
}

TEST_F(UrlOpenerTraceTest, WithoutAProgramAddressesAreOnlyTraced) {
  UrlOpener opener({.program = ""});
  EXPECT_TRUE(opener.Open("https://example.org/page"));
  EXPECT_FALSE(opener.Open("ftp://example.org"));
  EXPECT_EQ(trace, (std::vector<std::string>{R"(open_url "url":"https://example.org/page")",
                                              R"(open_url "url":"ftp://example.org","refused":true)"}));
}

TEST_F(UrlOpenerTraceTest, MissingProgramIsAWarningNotACrash) {
  SKIP_IN_BROWSER_BUILD("a page opens addresses in a new tab, not through a program");
  UrlOpener opener({.program = "/nonexistent/prankpose-opener"});
  LogCapture log;
  EXPECT_FALSE(opener.Open("https://example.org"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "could not start"));
}

}  // namespace
}  // namespace engine
