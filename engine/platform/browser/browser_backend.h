#pragma once
// A web page under the platform services (browser build only): the facts a browser tells
// (browser_facts.h), its online flag for the network, and a new tab (or the mail program, for a
// mail link) for each address.
#include "engine/platform/platform_backend.h"

namespace engine {

class BrowserBackend final : public PlatformBackend {
 public:
  DeviceProfile MachineFacts() const override;
  bool NetworkUp() const override;
  /// False when the browser blocked the tab (a pop-up outside a user gesture) or there is no page.
  bool OpenUrl(const std::string& url, std::string& error) override;
};

}  // namespace engine
