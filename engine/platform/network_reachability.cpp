/*
 * Ranks the sources of network state at the moment of asking and caches nothing, so a new override
 * or Wi-Fi setting shows at the next query. The probe runs only when there is neither an override
 * nor a stated state.
 */
#include "engine/platform/network_reachability.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

namespace engine {

NetworkReachability::NetworkReachability(std::optional<Reachability> stated, InterfaceProbe probe)
    : stated_(stated), probe_(probe ? std::move(probe) : InterfaceProbe(&MachineHasNetworkInterface)) {}

Reachability NetworkReachability::Current() const {
  if (override_) return *override_;
  Reachability base = stated_ ? *stated_ : (probe_() ? Reachability::ViaLocalNetwork : Reachability::NotReachable);
  // An override has already returned above, so one set to ViaLocalNetwork holds even with Wi-Fi
  // off.
  if (base == Reachability::ViaLocalNetwork && !wifiEnabled_) return Reachability::NotReachable;
  return base;
}

#if defined(__EMSCRIPTEN__)
// A page cannot see interfaces: the browser's own online flag stands for them (node has none).
EM_JS(int, prankpose_browser_online, (), { return typeof navigator === "undefined" || navigator.onLine ? 1 : 0; });

bool NetworkReachability::MachineHasNetworkInterface() { return prankpose_browser_online() != 0; }
#else
bool NetworkReachability::MachineHasNetworkInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
    const unsigned flags = it->ifa_flags;
    // ifa_addr may be null for an interface without an address; such an entry does not count.
    found = it->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}
#endif

}  // namespace engine
