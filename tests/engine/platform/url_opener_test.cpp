/*
 * Checks which addresses IsOpenableUrl accepts and what UrlOpener does with them. An accepted
 * address is traced and handed to the backend if there is one; a refused one is traced as refused
 * and goes no further. RecordingBackend shows what arrived at the machine, and the fixture
 * collects the trace lines for comparison.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/platform_backend.h"

namespace engine {
namespace {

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

// Stands for the machine: records what reached it and fails on demand.
class RecordingBackend final : public PlatformBackend {
 public:
  DeviceProfile MachineFacts() const override { return {}; }
  bool NetworkUp() const override { return true; }
  bool OpenUrl(const std::string& url, std::string& error) override {
    // Recorded first, so a failed attempt counts as having reached the backend.
    opened.push_back(url);
    if (refuse) error = "could not start 'opener': No such file or directory";
    return !refuse;
  }
  std::vector<std::string> opened;
  bool refuse = false;
};

class UrlOpenerTraceTest : public ::testing::Test {
 protected:
  UrlOpenerTraceTest() {
    // The sink is shared by the whole process and holds this fixture's pointer. Each event is
    // stored as its name, a space and its fields, the form the tests compare against.
    Trace::SetSink([this](std::string_view event, std::string_view fields) {
      trace.push_back(std::string(event) + " " + std::string(fields));
    });
  }
  // Without clearing the sink, a later trace event would write into a destroyed fixture.
  ~UrlOpenerTraceTest() override { Trace::SetSink({}); }
  std::vector<std::string> trace;
};

TEST_F(UrlOpenerTraceTest, AnOpenableAddressReachesTheBackendOnceAndIsTraced) {
  RecordingBackend machine;
  // The opener gets a plain pointer; machine is declared first, so it is destroyed after the
  // opener.
  UrlOpener opener({.backend = &machine});
  // Quotes, backticks and dollar signs must reach the backend unchanged, as plain characters of
  // the address.
  const std::string url = "mailto:a@b.c?subject=Hi $(touch pwned); `id` 'q'&body=x";
  EXPECT_TRUE(opener.Open(url));
  EXPECT_EQ(machine.opened, std::vector<std::string>{url});
  EXPECT_EQ(trace, std::vector<std::string>{"open_url \"url\":" + Trace::Quote(url)});
}

TEST_F(UrlOpenerTraceTest, RefusedAddressIsWarnedTracedAndNeverReachesTheBackend) {
  RecordingBackend machine;
  UrlOpener opener({.backend = &machine});
  LogCapture log;
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "only http, https and mailto"));
  EXPECT_TRUE(machine.opened.empty());
  // The exact match covers the order of the fields too, and that a refusal leaves one trace line.
  EXPECT_EQ(trace, std::vector<std::string>{"open_url \"url\":\"file:///etc/passwd\",\"refused\":true"});
}

TEST_F(UrlOpenerTraceTest, WithoutABackendAddressesAreOnlyTraced) {
  UrlOpener opener;
  // With no backend, an allowed address still counts as opened, so callers see success.
  EXPECT_TRUE(opener.Open("https://example.org/page"));
  EXPECT_FALSE(opener.Open("ftp://example.org"));
  EXPECT_EQ(trace, (std::vector<std::string>{R"(open_url "url":"https://example.org/page")",
                                              R"(open_url "url":"ftp://example.org","refused":true)"}));
}

TEST_F(UrlOpenerTraceTest, ABackendThatCannotOpenIsAWarningNotACrash) {
  RecordingBackend machine;
  // The address is valid here; Open returns false because the backend did, and the backend's error
  // text must show up in the warning.
  machine.refuse = true;
  UrlOpener opener({.backend = &machine});
  LogCapture log;
  EXPECT_FALSE(opener.Open("https://example.org"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "could not start"));
}

}  // namespace
}  // namespace engine
