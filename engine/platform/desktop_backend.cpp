#include "engine/platform/desktop_backend.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/device_facts.h"
#include "engine/platform/network_reachability.h"

extern char** environ;

namespace engine {

DesktopBackend::DesktopBackend(DesktopBackendDef def) : def_(std::move(def)) {}

DesktopBackend::~DesktopBackend() {
  // The game never waits for an opener; children still running when it exits are adopted by the
  // system.
  ReapFinished();
}

DeviceProfile DesktopBackend::MachineFacts() const { return MachineDeviceFacts(); }

bool DesktopBackend::NetworkUp() const { return NetworkReachability::MachineHasNetworkInterface(); }

void DesktopBackend::ReapFinished() {
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool DesktopBackend::OpenUrl(const std::string& url, std::string& error) {
  ReapFinished();
  std::string program = def_.urlOpener;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  // The opener's chatter must not mix into our standard output, which may carry the trace.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) {
    error = "could not start '" + program + "': " + std::strerror(err);
    return false;
  }
  children_.push_back(pid);
  return true;
}

}  // namespace engine
