#include "game/stage/analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "framework/core/consent.h"
#include "game/stage/analytics_bootstrap.h"
#include "tests/support/browser_skip.h"
#include "tests/support/run_test_context.h"

namespace game {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    folder = std::filesystem::temp_directory_path() /
             ("prankpose-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
  }
  ~AnalyticsTest() override {
    std::filesystem::remove_all(folder);
    Analytics::Configure({});
    framework::Consent::ResetStatics();
  }
  std::string Record() const {
    std::ifstream in(folder / Analytics::kFileName);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  AnalyticsBootstrap& Bootstrap() { return *ctx.Spawn("Analytics").AddComponent<AnalyticsBootstrap>(); }

  engine::test::RunTestContext ctx;
  std::filesystem::path folder;
};

TEST_F(AnalyticsTest, BootstrapInitialisesOnceWhenItStartsAndRecordsOnlyTheStart) {
  framework::Consent::SetRunAnswer(true);
  Analytics::Configure({.folder = folder, .platform = "Linux", .version = "0.1.0"});
  Bootstrap();
  EXPECT_FALSE(Analytics::IsInitialized()) << "not before its object starts";
  ctx.Step();
  EXPECT_TRUE(Analytics::IsInitialized());
  Bootstrap();
  ctx.Step();
  const std::string record = Record();
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 1) << record;
  EXPECT_NE(record.find(R"("event":"initialize")"), std::string::npos) << record;
  EXPECT_NE(record.find(R"("platform":"Linux","version":"0.1.0")"), std::string::npos) << record;
}

TEST_F(AnalyticsTest, OnIOSOnlyATrackingOutcomeInitialises) {
  using Callback = void (AnalyticsBootstrap::*)();
  const Callback outcomes[] = {&AnalyticsBootstrap::OnTrackingAuthorized, &AnalyticsBootstrap::OnTrackingDenied,
                               &AnalyticsBootstrap::OnTrackingRestricted, &AnalyticsBootstrap::OnTrackingNotDetermined};
  framework::Consent::SetRunAnswer(true);
  for (Callback outcome : outcomes) {
    Analytics::Configure({.folder = folder, .platform = "iOS"});
    AnalyticsBootstrap& b = Bootstrap();
    ctx.Step();
    EXPECT_FALSE(Analytics::IsInitialized());
    (b.*outcome)();
    EXPECT_TRUE(Analytics::IsInitialized());
  }
}

TEST_F(AnalyticsTest, NothingIsMeasuredUntilThePlayerSaysYesAndAWithdrawalStopsIt) {
  std::vector<std::string> trace;
  engine::Trace::SetSink([&](std::string_view e, std::string_view f) {
    if (e == "analytics") trace.emplace_back(f);
  });
  Analytics::Configure({.folder = folder, .platform = "Linux"});
  Bootstrap();
  ctx.Step(3);
  EXPECT_FALSE(Analytics::IsInitialized()) << "unanswered is no";
  framework::Consent::Answer(false, framework::ConsentSource::Dialog);
  ctx.Step();
  EXPECT_FALSE(Analytics::IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(folder / Analytics::kFileName)) << "nothing recorded before a yes";
  framework::Consent::Answer(true, framework::ConsentSource::Settings);
  EXPECT_TRUE(Analytics::IsInitialized()) << "a yes starts it at once";
  framework::Consent::Answer(false, framework::ConsentSource::Settings);
  EXPECT_FALSE(Analytics::IsInitialized());
  EXPECT_EQ(trace, (std::vector<std::string>{R"("phase":"start")", R"("phase":"stop")"}));
  const std::string record = Record();
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 1) << record;
  engine::Trace::SetSink(nullptr);
}

TEST_F(AnalyticsTest, OnIOSItWaitsForBothTheTrackingOutcomeAndTheConsent) {
  Analytics::Configure({.folder = folder, .platform = "iOS"});
  framework::Consent::SetRunAnswer(false);
  Bootstrap().OnTrackingAuthorized();
  ctx.Step();
  EXPECT_FALSE(Analytics::IsInitialized()) << "the platform's permission is not the player's consent";
  framework::Consent::SetRunAnswer(true);
  AnalyticsBootstrap& b = Bootstrap();
  ctx.Step();
  EXPECT_FALSE(Analytics::IsInitialized()) << "consent alone does not start it on iOS";
  b.OnTrackingDenied();
  EXPECT_TRUE(Analytics::IsInitialized());
}

TEST_F(AnalyticsTest, SwitchedOffItNeverInitialisesNorWrites) {
  framework::Consent::SetRunAnswer(true);
  Analytics::Configure({.folder = folder, .enabled = false});
  AnalyticsBootstrap& b = Bootstrap();
  ctx.Step();
  b.OnTrackingAuthorized();
  EXPECT_FALSE(Analytics::IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(folder / Analytics::kFileName));
}

TEST_F(AnalyticsTest, AnUnwritableFolderWarnsAndTheGameGoesOn) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "file") << "x";
  Analytics::Configure({.folder = folder / "file"});  // a file where the folder should be
  engine::LogCapture log;
  EXPECT_TRUE(Analytics::Initialize());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "could not write"));
}

TEST_F(AnalyticsTest, AnythingButAFileInTheRecordsPlaceIsRefusedWithoutWaitingOrFollowing) {
  SKIP_IN_BROWSER_BUILD("a page's file system has no pipes or links");
  const std::filesystem::path outside = folder.string() + "-outside";
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& record)> make;
  };
  const Case cases[] = {
      // Opening a pipe for writing would wait for a reader for ever: the start would hang.
      {"a named pipe", [](const auto& record) { ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0); }},
      {"a link to a file elsewhere",
       [&](const auto& record) {
         std::ofstream(outside) << "theirs\n";
         std::filesystem::create_symlink(outside, record);
       }},
      {"a link to nothing", [&](const auto& record) { std::filesystem::create_symlink(outside / "new.jsonl", record); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(outside);
    std::filesystem::create_directories(folder);
    c.make(folder / Analytics::kFileName);
    Analytics::Configure({.folder = folder});
    engine::LogCapture log;
    EXPECT_TRUE(Analytics::Initialize()) << "the game goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "could not write its record")) << c.name;
    if (std::filesystem::is_regular_file(outside)) {
      std::stringstream kept;
      kept << std::ifstream(outside).rdbuf();
      EXPECT_EQ(kept.str(), "theirs\n") << "nothing was appended where the link points";
    }
    EXPECT_FALSE(std::filesystem::exists(outside / "new.jsonl")) << "nothing was made where the link points";
  }
  std::filesystem::remove_all(outside);
}

}  // namespace
}  // namespace game
