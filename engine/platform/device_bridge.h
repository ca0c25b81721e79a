#pragma once
// The phone's platform calls answered by name, as the Android bridge would answer them, from the
// resolved device facts. A failing call returns the error text the platform would raise.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/result.h"

namespace engine {

struct DeviceFacts;
class NetworkReachability;

using BridgeValue = std::variant<std::monostate, bool, int64_t, std::string>;

/// A call's answer, or the error text the platform would raise ("...NameNotFoundException: com.x";
/// a package that is not installed fails as FailureKind::NotFound). Calls answered (arguments in
/// brackets):
///   "getPackageName"                      -> the game's package id
///   "getPackageInfo" [name, flags]        -> name; error when no such package is installed
///   "setWifiEnabled" [on], "isWifiEnabled"-> bool; switching off drops a local-network connection
///   "vibrate" [milliseconds]              -> none; traced as `vibrate` with `ms`
///   "isVellmarkInstalled" [scheme]        -> 1 when an installed package is named like the address
///                                            scheme ("name" or "name://"), else 0 (the iOS plug-in)
///   "getCountry", "getLanguage"           -> the default locale's codes
///   "SDK_INT"                             -> the API level; "MODEL" -> the model; "RELEASE" -> OS text
class DeviceBridge {
 public:
  DeviceBridge(DeviceFacts& facts, NetworkReachability& network) : facts_(facts), network_(network) {}

  Result<BridgeValue> Call(std::string_view method, const std::vector<BridgeValue>& args = {});

 private:
  DeviceFacts& facts_;
  NetworkReachability& network_;
};

}  // namespace engine
