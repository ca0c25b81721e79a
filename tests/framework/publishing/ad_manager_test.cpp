/*
 * Drives the ad manager through a test adapter that closes its ads after a chosen number of
 * frames. A request hands over actions, the adapter raises flags when the ad closes or the reward
 * is earned, and the manager sees them on a later frame and runs the actions. The tests read the
 * order of the actions, the "ad" trace lines and the log. Interstitial and rewarded requests
 * differ when they overlap: interstitials wait side by side, while a new rewarded request replaces
 * the waiting one.
 */
#include "framework/publishing/ad_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "framework/core/consent.h"
#include "framework/publishing/test_ad_adapter.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

class AdManagerTest : public test::FrameworkTest {
 protected:
  // The object stays inactive until closeAfterFrames is set, so the adapter wakes with the test's
  // value.
  TestAdAdapter& SpawnAdapter(int closeAfterFrames = 3) {
    engine::GameObject& o = ctx.Spawn("Ads");
    o.SetActive(false);
    auto* adapter = o.AddComponent<TestAdAdapter>();
    adapter->closeAfterFrames = closeAfterFrames;
    o.SetActive(true);
    return *adapter;
  }
  std::vector<std::string> AdTrace() const { return TraceOf("ad"); }
  // Compares whole lines, so a line with another personalised value is not counted.
  long Count(const std::string& line) const {
    const std::vector<std::string> ads = AdTrace();
    return std::count(ads.begin(), ads.end(), line);
  }
  // The returned action holds its own copy of the label and appends it when run, so order shows
  // which actions ran and in what sequence.
  AdManager::AdAction Record(std::string what) {
    return [this, what] { order.push_back(what); };
  }
  std::vector<std::string> order;
};

/// A trace line of the ad flow; without the player's consent every ad is non-personalised.
std::string Ad(std::string_view kind, std::string_view phase, bool personalised = false) {
  return "\"kind\":\"" + std::string(kind) + "\",\"phase\":\"" + std::string(phase) + "\",\"personalised\":" +
         (personalised ? "true" : "false");
}

// A caller continues its game flow in the close action, so that action must run even when no ad
// can be shown. The finish action stands for the reward and is left out. A null action is
// accepted.
TEST_F(AdManagerTest, WithoutAnAdManagerOrALoadedAdTheCloseActionRunsAtOnce) {
  AdManager::ShowInterstitialAd(Record("close"));
  AdManager::ShowRewardedAd(Record("finish"), Record("close rewarded"));
  AdManager::ShowInterstitialAd(nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"close", "close rewarded"}));
  TestAdAdapter& adapter = SpawnAdapter();
  // With a manager present but no ad loaded, the close action still runs inside the call, without
  // a frame step, and the trace records a failure.
  adapter.interstitialLoaded = false;
  AdManager::ShowInterstitialAd(Record("not loaded"));
  EXPECT_EQ(order.back(), "not loaded");
  EXPECT_EQ(AdTrace().back(), Ad("interstitial", "fail"));
  EXPECT_TRUE(log.empty());
}

// The ad closes after 3 frames: the action has not run after 2 and has after 5. It comes from the
// manager's frame check and not from the request call.
TEST_F(AdManagerTest, AnInterstitialRunsItsCloseActionAtTheFirstFrameItHasClosed) {
  TestAdAdapter& adapter = SpawnAdapter(3);
  adapter.showFlow = true;
  engine::LogCapture flow;
  // The flow lines are written at Info level, so the log level has to let them through to the
  // capture.
  engine::Log::SetLevel(engine::LogLevel::Info);
  AdManager::ShowInterstitialAd(Record("close"));
  EXPECT_TRUE(order.empty());
  ctx.Step(2);
  EXPECT_TRUE(order.empty());
  ctx.Step(3);
  EXPECT_EQ(order, (std::vector<std::string>{"close"}));
  EXPECT_EQ(AdTrace(), (std::vector<std::string>{Ad("interstitial", "request"), Ad("interstitial", "show"),
                                                 Ad("interstitial", "close")}));
  std::vector<std::string> lines;
  for (const auto& l : flow.Lines()) lines.push_back(l.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"ShowInterstitialAd A", "ShowInterstitialAd B",
                                             "CheckInterstitialAdFinishRoutine"}));
}

// Five frames are enough for a 3-frame ad to close and for the manager to notice it.
TEST_F(AdManagerTest, EachInterstitialWaitsForItsOwnCloseAndTwoInARowBothCloseWithTheSecond) {
  SpawnAdapter(3);
  AdManager::ShowInterstitialAd(Record("close 1"));
  ctx.Step(5);
  ASSERT_EQ(order, (std::vector<std::string>{"close 1"}));
  // The first ad's close flag is still set: the next request must not take it for its own.
  AdManager::ShowInterstitialAd(Record("close 2"));
  ctx.Step(1);
  EXPECT_EQ(order, (std::vector<std::string>{"close 1"}));
  ctx.Step(5);
  EXPECT_EQ(order, (std::vector<std::string>{"close 1", "close 2"}));

  // A request while another still waits: the one close that comes ends both, in request order.
  order.clear();
  AdManager::ShowInterstitialAd(Record("close 3"));
  ctx.Step(1);
  AdManager::ShowInterstitialAd(Record("close 4"));
  ctx.Step(1);
  EXPECT_TRUE(order.empty());
  ctx.Step(5);
  EXPECT_EQ(order, (std::vector<std::string>{"close 3", "close 4"}));
  // Four requests give four close lines although the last two shared one closing, so the line is
  // written per request and not per ad.
  EXPECT_EQ(Count(Ad("interstitial", "close")), 4);
}

TEST_F(AdManagerTest, WithoutShowFlowNoFlowLinesAreWritten) {
  SpawnAdapter(1);
  engine::LogCapture flow;
  engine::Log::SetLevel(engine::LogLevel::Info);
  AdManager::ShowInterstitialAd(nullptr);
  ctx.Step(3);
  EXPECT_EQ(flow.Count(engine::LogLevel::Info), 0);
}

// The ad closes and the reward is earned before the manager looks, and close must still run before
// finish. Without the reward, the finish action is dropped and close runs alone.
TEST_F(AdManagerTest, ARewardedAdRunsCloseThenFinishAndOnlyCloseWithoutTheReward) {
  TestAdAdapter& adapter = SpawnAdapter(2);
  AdManager::ShowRewardedAd(Record("finish"), Record("close"));
  ctx.Step(4);
  EXPECT_EQ(order, (std::vector<std::string>{"close", "finish"})) << "both flags in one frame: close first";
  order.clear();
  adapter.rewardEarned = false;
  AdManager::ShowRewardedAd(Record("finish"), Record("close"));
  ctx.Step(4);
  EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

TEST_F(AdManagerTest, TheFlagsAreResetBeforeEachShowSoAnOldCloseEndsNothing) {
  SpawnAdapter(2);
  AdManager::ShowRewardedAd(Record("finish 1"), Record("close 1"));
  ctx.Step(4);
  order.clear();
  // The flags of the first ad are still set: the second request must wait for its own close.
  AdManager::ShowRewardedAd(Record("finish 2"), Record("close 2"));
  EXPECT_TRUE(order.empty());
  ctx.Step(4);
  EXPECT_EQ(order, (std::vector<std::string>{"close 2", "finish 2"}));
}

// The second request comes after 2 of the first ad's 5 frames. The first pair of actions is lost,
// and the log has to say so, since a caller may be waiting for them.
TEST_F(AdManagerTest, ARewardedRequestReplacesAWaitingOneAndSaysWhichActionsAreDropped) {
  SpawnAdapter(5);
  AdManager::ShowRewardedAd(Record("finish 1"), Record("close 1"));
  ctx.Step(2);
  AdManager::ShowRewardedAd(Record("finish 2"), Record("close 2"));
  EXPECT_TRUE(Logged("close action and finish action will not run"));
  ctx.Step(8);
  EXPECT_EQ(order, (std::vector<std::string>{"close 2", "finish 2"}));
}

// The two step counts bracket the limit, from 10 frames before it to 10 after, at 60 frames a
// second. The long wait is reported but not treated as a close, so the action does not run, not
// even after the back key has taken the screen away.
TEST_F(AdManagerTest, AnAdapterThatNeverClosesIsReportedAfterALongWaitAndBackTakesItsScreen) {
  SpawnAdapter(TestAdAdapter::kNeverClose);
  AdManager::ShowInterstitialAd(Record("close"));
  ctx.Step(static_cast<int>(AdManager::kLongWaitSeconds * 60) - 10);
  EXPECT_FALSE(Logged("has not closed"));
  ctx.Step(20);
  EXPECT_TRUE(Logged("has not closed the interstitial ad"));
  EXPECT_TRUE(TestAdAdapter::TakeBackKey());
  EXPECT_FALSE(TestAdAdapter::TakeBackKey()) << "nothing left to take";
  ctx.Step(5);
  EXPECT_TRUE(order.empty()) << "the close was never reported";
}

// Deactivation ends the waiting request but not the ad itself. The warning names the actions that
// are lost, and the manager must be usable again once it is reactivated.
TEST_F(AdManagerTest, DeactivatingTheAdManagerDropsItsWaitingRequestAndSaysWhichActionsWillNotRun) {
  struct Case {
    const char* kind;
    std::function<void()> request;
    const char* warning;
    std::vector<std::string> actions;  ///< what a request that is not dropped runs
  };
  const Case cases[] = {
      {"interstitial", [this] { AdManager::ShowInterstitialAd(Record("close")); },
       "ad request (interstitial) dropped before its ad closed: its close action will not run", {"close"}},
      {"rewarded",
       [this] { AdManager::ShowRewardedAd(Record("finish"), Record("close")); },
       "ad request (rewarded) dropped before its ad closed: its close action and finish action will not run",
       {"close", "finish"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Relaunch();
    // Both collections belong to the fixture and would carry the first case's entries into the
    // second.
    order.clear();
    log.clear();
    TestAdAdapter& adapter = SpawnAdapter(30);
    c.request();
    ctx.Step(5);
    adapter.Owner().SetActive(false);
    EXPECT_TRUE(Logged(c.warning));
    // The ad goes on and closes once the adapter runs again: the dropped request stays dropped.
    adapter.Owner().SetActive(true);
    // The ad needs 30 frames, so 60 leave ample time for it to close after the adapter runs again.
    ctx.Step(60);
    EXPECT_FALSE(TestAdAdapter::Showing()) << "the ad has closed";
    EXPECT_TRUE(order.empty()) << "a dropped action never runs, not even when its ad closes later";
    // The ad did close, but the close line is written for a waiting request, and none was left.
    EXPECT_EQ(Count(Ad(c.kind, "close")), 0);
    // The manager serves the next request as usual.
    c.request();
    ctx.Step(60);
    EXPECT_EQ(order, c.actions);
    EXPECT_EQ(Count(Ad(c.kind, "close")), 1);
    // The manager has to be gone before the next case spawns its own, since a second one next to
    // it would turn itself inactive.
    ctx.Rt().Destroy(&adapter.Owner());
    ctx.Step();
  }
}

// A show for a banner that is not loaded stays pending and is retried each second. The banner
// loads after 90 frames, or 1.5 s, so the next poll, around frame 120, shows it within the 130
// frames stepped. Two separate pending shows would have given two lines.
TEST_F(AdManagerTest, OneBannerShowPollsOncePerSecondAndAHideStopsIt) {
  TestAdAdapter& adapter = SpawnAdapter();
  adapter.bannerLoaded = false;
  AdManager::ShowBannerAd();
  AdManager::ShowBannerAd();  // the same pending show, not a second one
  ctx.Step(90);
  adapter.bannerLoaded = true;
  ctx.Step(40);
  EXPECT_EQ(Count(Ad("banner", "show")), 1);

  adapter.bannerLoaded = false;
  AdManager::ShowBannerAd();
  AdManager::HideBannerAd();
  adapter.bannerLoaded = true;
  // Two seconds cover at least one poll, so a show that survived the hide would appear in the
  // trace.
  ctx.Step(120);
  EXPECT_EQ(Count(Ad("banner", "show")), 1) << "hidden before it loaded";
}

// The screen has one label per kind of ad. Consent is checked at three moments: when the adapter
// wakes, when an ad opens and when the answer changes while the ad is on screen.
TEST_F(AdManagerTest, TheAdapterAsksForTheKindOfAdTheConsentAllowsFromItsWakeOn) {
  engine::Template placeholder("ads/placeholder.json");
  engine::GameObject& screen = placeholder.Space().Create("TestAdScreen");
  placeholder.SetRoot(screen);
  for (const char* name : {"Personalised", "NotPersonalised"}) placeholder.Space().Create(name, &screen.GetTransform());
  // Joins the names of all visible labels, so showing both at once gives a string that matches
  // neither expected value.
  auto shownLabel = [] {
    std::string shown;
    for (const char* name : {"Personalised", "NotPersonalised"})
      if (engine::GameObject* label = engine::Runtime::Current()->Find(std::string("TestAdScreen(Clone)/") + name);
          label && label->ActiveInHierarchy())
        shown += name;
    return shown;
  };

  Consent::SetRunAnswer(true);
  // With 1000 frames to go and no frame stepped, the ad stays open while the consent changes
  // beneath it.
  TestAdAdapter& adapter = SpawnAdapter(1000);
  adapter.placeholder = &placeholder;
  EXPECT_TRUE(adapter.AsksForPersonalisedAds()) << "told when it wakes";
  AdManager::ShowInterstitialAd(nullptr);
  EXPECT_EQ(shownLabel(), "Personalised");
  EXPECT_EQ(AdTrace().back(), Ad("interstitial", "show", true));

  Consent::Answer(false, ConsentSource::Settings);
  EXPECT_FALSE(adapter.AsksForPersonalisedAds()) << "told when it changes";
  // The label switches on the open screen within the Answer call, without a new request.
  EXPECT_EQ(shownLabel(), "NotPersonalised");
  AdManager::ShowRewardedAd(nullptr, nullptr);
  EXPECT_EQ(AdTrace().back(), Ad("rewarded", "show", false));
}

// The first manager keeps its place as the instance, and the later one's object deactivates
// itself.
TEST_F(AdManagerTest, ASecondAdManagerStaysInactive) {
  TestAdAdapter& first = SpawnAdapter();
  TestAdAdapter& second = SpawnAdapter();
  EXPECT_EQ(AdManager::Instance(), &first);
  EXPECT_FALSE(second.Owner().ActiveSelf());
}

}  // namespace
}  // namespace framework
