#include "engine/platform/browser/browser_backend.h"

#include <emscripten/emscripten.h>

#include "engine/platform/browser/browser_facts.h"
#include "engine/platform/network_reachability.h"

namespace engine {
namespace {

// A page opens web addresses in a new tab and mail links in the mail program; 0 when the
// browser blocked it or there is no window (node).
EM_JS(int, prankpose_open_in_tab, (const char* url), {
  if (typeof window === "undefined") return 0;
  const text = UTF8ToString(url);
  if (/^mailto:/i.test(text)) {
    window.location.href = text;
    return 1;
  }
  const tab = window.open(text, "_blank");
  if (!tab) return 0;
  tab.opener = null;  // the opened page gets no handle on the game's
  return 1;
});

}  // namespace

DeviceProfile BrowserBackend::MachineFacts() const { return BrowserDeviceFacts(); }

bool BrowserBackend::NetworkUp() const { return NetworkReachability::MachineHasNetworkInterface(); }

bool BrowserBackend::OpenUrl(const std::string& url, std::string& error) {
  if (prankpose_open_in_tab(url.c_str())) return true;
  error = "the browser did not open a tab for '" + url.substr(0, 200) + "' (pop-ups blocked?)";
  return false;
}

}  // namespace engine
