#pragma once
// Whether the internet can be reached and how: a stated state (device profile), else whether a
// non-loopback interface is up; an override (the input script's `network` event) beats both.
#include <functional>
#include <optional>

#include "engine/platform/device_profile.h"

namespace engine {

class NetworkReachability {
 public:
  /// Tells whether some non-loopback interface is up and running.
  using InterfaceProbe = std::function<bool()>;

  /// `stated`: from the device facts; none asks `probe` (default: the machine's interfaces).
  explicit NetworkReachability(std::optional<Reachability> stated = std::nullopt, InterfaceProbe probe = {});

  Reachability Current() const;
  bool InternetReachable() const { return Current() != Reachability::NotReachable; }

  /// From now on Current() reads `value`; none returns to the stated or probed state.
  void SetOverride(std::optional<Reachability> value) { override_ = value; }
  /// With Wi-Fi off a local-network connection is gone; the carrier is not affected.
  void SetWifiEnabled(bool enabled) { wifiEnabled_ = enabled; }
  bool WifiEnabled() const { return wifiEnabled_; }

  /// True when an interface other than loopback is up and running.
  static bool MachineHasNetworkInterface();

 private:
  std::optional<Reachability> stated_;
  std::optional<Reachability> override_;
  InterfaceProbe probe_;
  bool wifiEnabled_ = true;
};

}  // namespace engine
