#include "engine/platform/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

NetworkReachability::NetworkReachability(std::optional<Reachability> stated, InterfaceProbe probe)
    : stated_(stated), probe_(probe ? std::move(probe) : InterfaceProbe(&MachineHasNetworkInterface)) {}

Reachability NetworkReachability::Current() const {
  if (override_) return *override_;
  Reachability base = stated_ ? *stated_ : (probe_() ? Reachability::ViaLocalNetwork : Reachability::NotReachable);
  if (base == Reachability::ViaLocalNetwork && !wifiEnabled_) return Reachability::NotReachable;
  return base;
}

bool NetworkReachability::MachineHasNetworkInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
    const unsigned flags = it->ifa_flags;
    found = it->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace engine
