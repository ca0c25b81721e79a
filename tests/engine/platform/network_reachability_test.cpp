/*
 * Checks the order in which NetworkReachability settles its answer: an override, then a state
 * given at construction, then the probe.
 */
#include "engine/platform/network_reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NetworkReachabilityTest, StatedStateProbeAndOverrideInOrder) {
  bool interfaceUp = false;
  // The probe reads interfaceUp by reference, so the changed second answer shows that it is asked
  // again and not cached.
  NetworkReachability probed(std::nullopt, [&] { return interfaceUp; });
  EXPECT_EQ(probed.Current(), Reachability::NotReachable);
  interfaceUp = true;
  EXPECT_EQ(probed.Current(), Reachability::ViaLocalNetwork);

  // This probe says the network is down, yet the stated carrier wins.
  NetworkReachability stated(Reachability::ViaCarrier, [] { return false; });
  EXPECT_EQ(stated.Current(), Reachability::ViaCarrier);
  stated.SetWifiEnabled(false);
  EXPECT_EQ(stated.Current(), Reachability::ViaCarrier) << "the carrier does not need Wi-Fi";
  stated.SetOverride(Reachability::NotReachable);
  EXPECT_FALSE(stated.InternetReachable());
  // Wi-Fi is still disabled from the step above, and the override wins over that too.
  stated.SetOverride(Reachability::ViaLocalNetwork);
  EXPECT_EQ(stated.Current(), Reachability::ViaLocalNetwork) << "an override is absolute";
  stated.SetOverride(std::nullopt);
  EXPECT_EQ(stated.Current(), Reachability::ViaCarrier);
}

TEST(NetworkReachabilityTest, MachineProbeAnswersWithoutFailing) {
  NetworkReachability machine;
  const Reachability r = machine.Current();
  EXPECT_TRUE(r == Reachability::NotReachable || r == Reachability::ViaLocalNetwork);
}

}  // namespace
}  // namespace engine
