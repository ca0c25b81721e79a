#include "game/stage/analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "framework/core/consent.h"
#include "game/register_game.h"
#include "game/stage/analytics_bootstrap.h"
#include "tests/support/run_test_context.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

// A run whose application keeps its cache in the test's folder, with analytics allowed or not.
engine::RunDef RunOver(const std::filesystem::path& dataDir, bool analytics = true) {
  return {.group = RegisterGame,
          .platform = engine::HeadlessPlatform({.application = {.dataDir = dataDir, .analytics = analytics}})};
}

class AnalyticsTest : public ::testing::Test {
 protected:
  std::string Record() const {
    std::ifstream in(dir.path / "cache" / Analytics::kFileName);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  AnalyticsBootstrap& Bootstrap() { return *ctx.Spawn("Analytics").AddComponent<AnalyticsBootstrap>(); }

  engine::TempFolder dir;
  engine::test::RunTestContext ctx{RunOver(dir.path)};
};

TEST_F(AnalyticsTest, BootstrapInitialisesOnceWhenItStartsAndRecordsOnlyTheStart) {
  framework::Consent::SetRunAnswer(true);
  EXPECT_EQ(Analytics::Settings().folder, dir.path / "cache") << "the run's cache folder";
  Bootstrap();
  EXPECT_FALSE(Analytics::IsInitialized()) << "not before its object starts";
  ctx.Step();
  EXPECT_TRUE(Analytics::IsInitialized());
  Bootstrap();
  ctx.Step();
  const std::string record = Record();
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 1) << record;
  EXPECT_NE(record.find(R"("event":"initialize")"), std::string::npos) << record;
  const std::string platform(ctx.GetRun().Platform().application.Platform());  // "WebGL" in a page
  EXPECT_NE(record.find(R"("platform":")" + platform + R"(","version":")"), std::string::npos) << record;
}

TEST_F(AnalyticsTest, EachRunInitialisesOnceWithItsOwnSettings) {
  framework::Consent::SetRunAnswer(true);
  Bootstrap();
  ctx.Step();
  ctx.Relaunch(RunOver(dir.path, /*analytics=*/false));
  EXPECT_FALSE(Analytics::IsInitialized()) << "a new run starts uninitialised";
  framework::Consent::SetRunAnswer(true);
  AnalyticsBootstrap& b = Bootstrap();
  ctx.Step();
  b.OnTrackingAuthorized();
  EXPECT_FALSE(Analytics::IsInitialized()) << "switched off in this run's application";
  const std::string record = Record();
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 1) << "only the first run's start: " << record;
}

TEST_F(AnalyticsTest, OnIOSOnlyATrackingOutcomeInitialises) {
  using Callback = void (AnalyticsBootstrap::*)();
  const Callback outcomes[] = {&AnalyticsBootstrap::OnTrackingAuthorized, &AnalyticsBootstrap::OnTrackingDenied,
                               &AnalyticsBootstrap::OnTrackingRestricted, &AnalyticsBootstrap::OnTrackingNotDetermined};
  framework::Consent::SetRunAnswer(true);
  for (Callback outcome : outcomes) {
    Analytics::Configure({.folder = dir.path, .platform = "iOS"});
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
  Bootstrap();
  ctx.Step(3);
  EXPECT_FALSE(Analytics::IsInitialized()) << "unanswered is no";
  framework::Consent::Answer(false, framework::ConsentSource::Dialog);
  ctx.Step();
  EXPECT_FALSE(Analytics::IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(dir.path / "cache" / Analytics::kFileName)) << "nothing recorded before a yes";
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
  Analytics::Configure({.folder = dir.path, .platform = "iOS"});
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
  ctx.Relaunch(RunOver(dir.path, /*analytics=*/false));
  framework::Consent::SetRunAnswer(true);
  AnalyticsBootstrap& b = Bootstrap();
  ctx.Step();
  b.OnTrackingAuthorized();
  EXPECT_FALSE(Analytics::IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(dir.path / "cache" / Analytics::kFileName));
}

TEST_F(AnalyticsTest, AnUnwritableFolderWarnsAndTheGameGoesOn) {
  std::ofstream(dir.path / "file") << "x";
  Analytics::Configure({.folder = dir.path / "file"});  // a file where the folder should be
  engine::LogCapture log;
  EXPECT_TRUE(Analytics::Initialize());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "could not write"));
}

}  // namespace
}  // namespace game
