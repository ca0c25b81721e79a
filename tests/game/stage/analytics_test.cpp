#include "game/stage/analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "framework/core/consent.h"
#include "game/stage/analytics_bootstrap.h"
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

}  // namespace
}  // namespace game
