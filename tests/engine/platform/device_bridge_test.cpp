/*
 * Calls the device bridge by method name with loosely typed arguments and checks its answers,
 * errors and side effects. The fixture owns the device facts and the network state the bridge
 * works on, and records trace events as text. Queries answer from the facts, the wifi switch
 * changes the network state, and vibration shows up in the trace. Calls that do not fit give an
 * error result.
 */
#include "engine/platform/device_bridge.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/network_reachability.h"

namespace engine {
namespace {

class DeviceBridgeTest : public ::testing::Test {
 protected:
  // The bridge is built from the two members before it, so their declaration order matters. The
  // facts are filled in only afterwards and the bridge still answers with them, so it reads this
  // object, not a copy.
  DeviceBridgeTest() : network(Reachability::ViaLocalNetwork), bridge(facts, network) {
    facts.packageName = "com.prankpose.game";
    facts.installedPackages = {"com.other.game"};
    facts.country = "KR";
    facts.apiLevel = 29;
    Trace::SetSink([this](std::string_view event, std::string_view fields) {
      trace.push_back(std::string(event) + " " + std::string(fields));
    });
  }
  // The sink writes into a member of this fixture, so it is removed before the members are
  // destroyed.
  ~DeviceBridgeTest() override { Trace::SetSink({}); }

  DeviceFacts facts;
  NetworkReachability network;
  DeviceBridge bridge;
  std::vector<std::string> trace;
};

TEST_F(DeviceBridgeTest, PackageQueryFindsOwnAndInstalledPackagesOnly) {
  struct Case {
    const char* name;
    bool installed;
  };
  // The device's own package counts as installed without being in the installed list. An empty
  // name is simply not found.
  for (Case c : {Case{"com.prankpose.game", true}, Case{"com.other.game", true}, Case{"com.missing", false},
                 Case{"", false}}) {
    const Result<BridgeValue> r = bridge.Call("getPackageInfo", {std::string(c.name), int64_t{0}});
    EXPECT_EQ(!r.HasError(), c.installed) << c.name;
    if (!c.installed) {
      EXPECT_NE(r.GetError().find("NameNotFoundException"), std::string::npos);
      EXPECT_EQ(r.GetErrorKind(), FailureKind::NotFound);
    }
  }
}

TEST_F(DeviceBridgeTest, VibrateIsTracedWithItsDuration) {
  EXPECT_FALSE(bridge.Call("vibrate", {int64_t{30}}).HasError());
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0], "vibrate \"ms\":30");
  // A negative duration is an error and leaves no trace, so the count below stays at one.
  EXPECT_TRUE(bridge.Call("vibrate", {int64_t{-1}}).HasError());
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(DeviceBridgeTest, WifiSwitchDropsALocalNetworkConnection) {
  EXPECT_TRUE(network.InternetReachable());
  // The returned true says that the switch worked, not that wifi is now on; the next call gives
  // the new state.
  EXPECT_EQ(std::get<bool>(bridge.Call("setWifiEnabled", {false}).Get()), true);
  EXPECT_FALSE(std::get<bool>(bridge.Call("isWifiEnabled").Get()));
  EXPECT_EQ(network.Current(), Reachability::NotReachable);
  // Switching wifi back on brings the local network connection back as well.
  ASSERT_FALSE(bridge.Call("setWifiEnabled", {true}).HasError());
  EXPECT_EQ(network.Current(), Reachability::ViaLocalNetwork);
}

TEST_F(DeviceBridgeTest, FactsAnswerByName) {
  EXPECT_EQ(std::get<std::string>(bridge.Call("getCountry").Get()), "KR");
  EXPECT_EQ(std::get<int64_t>(bridge.Call("SDK_INT").Get()), 29);
  EXPECT_EQ(std::get<std::string>(bridge.Call("getPackageName").Get()), "com.prankpose.game");
  // Changing the facts after earlier calls must show in the next answers, so nothing may be cached
  // in between.
  facts.model = "Tab S";
  facts.operatingSystem = "Android OS 9 / API-28 (PPR1)";
  facts.language = "ko";
  EXPECT_EQ(std::get<std::string>(bridge.Call("MODEL").Get()), "Tab S");
  EXPECT_EQ(std::get<std::string>(bridge.Call("RELEASE").Get()), "Android OS 9 / API-28 (PPR1)");
  EXPECT_EQ(std::get<std::string>(bridge.Call("getLanguage").Get()), "ko");
}

TEST_F(DeviceBridgeTest, UnknownCallsAndWrongArgumentsAreErrorsWithWarnings) {
  LogCapture log;
  const Result<BridgeValue> unknown = bridge.Call("launchRockets");
  EXPECT_NE(unknown.GetError().find("NoSuchMethodError"), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "launchRockets"));
  // Three ways to get the arguments wrong: none at all, text where a number belongs, and one too
  // many. Text is not converted, even when it reads as a number.
  for (auto args : {std::vector<BridgeValue>{}, std::vector<BridgeValue>{std::string("30")},
                    std::vector<BridgeValue>{int64_t{1}, int64_t{2}}})
    EXPECT_TRUE(bridge.Call("vibrate", args).HasError());
  EXPECT_TRUE(bridge.Call("getPackageInfo", {std::string("com.x")}).HasError());
  EXPECT_TRUE(bridge.Call("setWifiEnabled", {int64_t{1}}).HasError());
  // None of the refused calls above may have had an effect, the vibrate ones included.
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace engine
