/*
 * Answers platform calls by comparing the method name against one chain of cases, the first match
 * returning. Cases that read arguments check their count and types first, so a wrong call is
 * logged and returned as a failure rather than throwing from std::get; the other cases ignore what
 * is passed. Answers come from the shared device facts, and switching Wi-Fi writes to them, so
 * later calls see the change.
 */
#include "engine/platform/device_bridge.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/network_reachability.h"

namespace engine {
namespace {

// The count is checked before an element is touched. The fold over && runs left to right and stops
// at the first mismatch, so i++ pairs the first type with args[0], the second with args[1].
template <typename... T>
bool ArgsAre(const std::vector<BridgeValue>& args) {
  if (args.size() != sizeof...(T)) return false;
  size_t i = 0;
  return (std::holds_alternative<T>(args[i++]) && ...);
}

Failure BadArguments(std::string_view method, std::string_view signature) {
  Log::Warn("device bridge call '{}' needs arguments {}", method, signature);
  return Fail("java.lang.IllegalArgumentException: {} expects {}", method, signature);
}

}  // namespace

Result<BridgeValue> DeviceBridge::Call(std::string_view method, const std::vector<BridgeValue>& args) {
  if (method == "getPackageName") return BridgeValue{facts_.packageName};
  if (method == "getPackageInfo") {
    if (!ArgsAre<std::string, int64_t>(args)) return BadArguments(method, "(String packageName, int flags)");
    // The flags must be an integer but do not affect the answer. The game's own package counts as
    // installed even when the list leaves it out.
    const std::string& name = std::get<std::string>(args[0]);
    const auto& installed = facts_.installedPackages;
    if (name == facts_.packageName || std::find(installed.begin(), installed.end(), name) != installed.end())
      return BridgeValue{name};
    return Failure{fmt::format("android.content.pm.PackageManager$NameNotFoundException: {}", name),
                   FailureKind::NotFound};
  }
  if (method == "setWifiEnabled") {
    if (!ArgsAre<bool>(args)) return BadArguments(method, "(boolean enabled)");
    facts_.wifiEnabled = std::get<bool>(args[0]);
    // isWifiEnabled answers from the fact, so the network object is told in the same step; setting
    // only one would let the two disagree.
    network_.SetWifiEnabled(facts_.wifiEnabled);
    return BridgeValue{true};
  }
  if (method == "isWifiEnabled") return BridgeValue{facts_.wifiEnabled};
  if (method == "vibrate") {
    if (!ArgsAre<int64_t>(args)) return BadArguments(method, "(long milliseconds)");
    const int64_t ms = std::get<int64_t>(args[0]);
    if (ms <= 0) return Fail("java.lang.IllegalArgumentException: vibrate needs a positive duration, got {}", ms);
    TraceEvent("vibrate").Int("ms", ms).Emit();
    return BridgeValue{};
  }
  if (method == "isVellmarkInstalled") {
    if (!ArgsAre<std::string>(args)) return BadArguments(method, "(const char* schemeName)");
    std::string_view scheme = std::get<std::string>(args[0]);
    if (scheme.ends_with("://")) scheme.remove_suffix(3);
    const auto& installed = facts_.installedPackages;
    const bool found = std::find(installed.begin(), installed.end(), scheme) != installed.end();
    return BridgeValue{int64_t{found ? 1 : 0}};
  }
  if (method == "getCountry") return BridgeValue{facts_.country};
  if (method == "getLanguage") return BridgeValue{facts_.language};
  if (method == "SDK_INT") return BridgeValue{int64_t{facts_.apiLevel}};
  if (method == "MODEL") return BridgeValue{facts_.model};
  if (method == "RELEASE") return BridgeValue{facts_.operatingSystem};
  Log::Warn("device bridge has no call '{}'", method);
  return Fail("java.lang.NoSuchMethodError: {}", method);
}

}  // namespace engine
