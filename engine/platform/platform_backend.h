#pragma once
// What the platform services ask of the machine they run on, behind one small interface chosen
// when a run's services are made (PlatformDef::backend): the Linux desktop's (desktop_backend.h)
// or another machine's (a browser's navigator and window.open). The services above it are the
// same on every machine: they check, decide and trace; a backend only answers and acts.
#include <string>

#include "engine/platform/device_profile.h"

namespace engine {

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  /// What the machine tells of itself (OS text, model, locale, screen); what it cannot tell stays
  /// unset, for a device profile or the shipped defaults to fill.
  virtual DeviceProfile MachineFacts() const = 0;
  /// Some network connection is up: the network state when no device profile states one.
  virtual bool NetworkUp() const = 0;
  /// Hands an address that passed the checks (http, https or mailto; IsOpenableUrl) to the
  /// system: a browser, a mail program. False with the reason in `error` when it could not.
  virtual bool OpenUrl(const std::string& url, std::string& error) = 0;
};

}  // namespace engine
