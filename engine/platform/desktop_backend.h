#pragma once
// The Linux desktop under the platform services: the machine's own facts (uname, the DMI model,
// LC_ALL/LC_MESSAGES/LANG), its network interfaces (getifaddrs), and a program started for each
// address with the address as its only argument, never through a shell.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/platform_backend.h"

namespace engine {

struct DesktopBackendDef {
  /// Program that opens addresses, looked up on PATH; default "xdg-open".
  std::string urlOpener = "xdg-open";
};

class DesktopBackend final : public PlatformBackend {
 public:
  explicit DesktopBackend(DesktopBackendDef def = {});
  /// Openers still running are left to the system: some stay until the browser closes.
  ~DesktopBackend() override;
  DesktopBackend(const DesktopBackend&) = delete;
  DesktopBackend& operator=(const DesktopBackend&) = delete;

  DeviceProfile MachineFacts() const override;
  bool NetworkUp() const override;
  bool OpenUrl(const std::string& url, std::string& error) override;

 private:
  void ReapFinished();

  DesktopBackendDef def_;
  std::vector<pid_t> children_;
};

}  // namespace engine
