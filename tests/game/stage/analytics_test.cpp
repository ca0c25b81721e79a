/*
 * Checks when analytics starts, stops and writes its record, by stepping a bootstrap component
 * through a headless run and reading the record back from a temporary folder. Starting depends on
 * the application's analytics switch, on the player's consent and, when the platform is "iOS", on
 * a tracking callback reaching the bootstrap. Analytics and Consent are reached through static
 * calls, so the tests reset them by relaunching the run or calling Configure. The last tests put
 * obstacles where the folder or the record belongs, and expect a warning while Initialize still
 * returns true.
 */
#include "game/stage/analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "framework/core/consent.h"
#include "game/register_game.h"
#include "game/stage/analytics_bootstrap.h"
#include "tests/support/browser_skip.h"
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
  // A missing file gives an empty string, so a count of its lines comes out as 0 rather than as an
  // error.
  std::string Record() const {
    std::ifstream in(dir.path / "cache" / Analytics::kFileName);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Each call spawns another object. The component starts on the next Step, not when it is added,
  // which is why the tests step before they expect anything.
  AnalyticsBootstrap& Bootstrap() { return *ctx.Spawn("Analytics").AddComponent<AnalyticsBootstrap>(); }

  // Declared before ctx, whose initialiser reads dir.path; it is also destroyed after ctx, so the
  // folder outlasts the run.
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
  // A second bootstrap in the same run must add nothing: the count below stays at 1.
  Bootstrap();
  ctx.Step();
  const std::string record = Record();
  // An event takes one line ending in a newline, so counting newlines counts events.
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 1) << record;
  EXPECT_NE(record.find(R"("event":"initialize")"), std::string::npos) << record;
  const std::string platform(ctx.GetRun().Platform().application.Platform());  // "WebGL" in a page
  // The match runs on into the version key, which fixes the order of the two fields but leaves the
  // version's value open.
  EXPECT_NE(record.find(R"("platform":")" + platform + R"(","version":")"), std::string::npos) << record;
}

TEST_F(AnalyticsTest, EachRunInitialisesOnceWithItsOwnSettings) {
  framework::Consent::SetRunAnswer(true);
  Bootstrap();
  ctx.Step();
  // The new run uses the same folder, so the first run's line is still there and a second start
  // would make the count 2.
  ctx.Relaunch(RunOver(dir.path, /*analytics=*/false));
  EXPECT_FALSE(Analytics::IsInitialized()) << "a new run starts uninitialised";
  // Consent is given again so that the switch alone can explain why nothing starts.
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
  // All four outcomes count, refusals included: what matters on iOS is that the question was
  // settled, not how.
  const Callback outcomes[] = {&AnalyticsBootstrap::OnTrackingAuthorized, &AnalyticsBootstrap::OnTrackingDenied,
                               &AnalyticsBootstrap::OnTrackingRestricted, &AnalyticsBootstrap::OnTrackingNotDetermined};
  framework::Consent::SetRunAnswer(true);
  for (Callback outcome : outcomes) {
    // Configure returns analytics to uninitialised, so each outcome is tested from a fresh start,
    // while the consent given above stays in force.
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
  // The sink holds a reference to the local trace, so it has to be cleared before the test
  // returns.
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
  // No Step comes between the answer and this check, so the bootstrap must react within the call
  // to Answer.
  EXPECT_TRUE(Analytics::IsInitialized()) << "a yes starts it at once";
  framework::Consent::Answer(false, framework::ConsentSource::Settings);
  EXPECT_FALSE(Analytics::IsInitialized());
  // The refusal before the first yes leaves no trace, since there was nothing running to stop.
  EXPECT_EQ(trace, (std::vector<std::string>{R"("phase":"start")", R"("phase":"stop")"}));
  // The withdrawal shows in the trace only; the record keeps its single start line.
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
  // This component has had no outcome of its own, and the one given to the earlier component must
  // not start analytics now that consent is there.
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
  // Unlike a relaunch after a measured run, no start came before this one, so the file must not
  // exist at all.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "cache" / Analytics::kFileName));
}

TEST_F(AnalyticsTest, AnUnwritableFolderWarnsAndTheGameGoesOn) {
  // The temporary stream closes at the end of the statement, so the file is in place before
  // Configure names it as the folder.
  std::ofstream(dir.path / "file") << "x";
  Analytics::Configure({.folder = dir.path / "file"});  // a file where the folder should be
  engine::LogCapture log;
  EXPECT_TRUE(Analytics::Initialize());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "could not write"));
}

TEST_F(AnalyticsTest, AnythingButAFileInTheRecordsPlaceIsRefusedWithoutWaitingOrFollowing) {
  SKIP_IN_BROWSER_BUILD("a page's file system has no pipes or links");
  const std::filesystem::path folder = dir.path / "cache";
  const std::filesystem::path outside = dir.path / "outside";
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
    // Both paths are cleared because mkfifo and create_symlink fail on an existing name.
    // remove_all deletes a link itself, not its target, so outside needs its own call.
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(outside);
    std::filesystem::create_directories(folder);
    c.make(folder / Analytics::kFileName);
    Analytics::Configure({.folder = folder});
    // A new capture for each case, so an earlier case's warning cannot satisfy this one.
    engine::LogCapture log;
    EXPECT_TRUE(Analytics::Initialize()) << "the game goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "could not write its record")) << c.name;
    // Only the link to an existing file makes outside a regular file; the other cases skip this
    // check.
    if (std::filesystem::is_regular_file(outside)) {
      std::stringstream kept;
      kept << std::ifstream(outside).rdbuf();
      EXPECT_EQ(kept.str(), "theirs\n") << "nothing was appended where the link points";
    }
    EXPECT_FALSE(std::filesystem::exists(outside / "new.jsonl")) << "nothing was made where the link points";
  }
}

}  // namespace
}  // namespace game
