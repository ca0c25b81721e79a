#pragma once
// Hands a web address or a mail link to the desktop (xdg-open), never through a shell.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

/// True for "http://host...", "https://host..." and "mailto:..." (scheme in any case), without
/// control characters.
bool IsOpenableUrl(std::string_view url);

struct UrlOpenerDef {
  /// Program started with the address as its only argument, looked up on PATH; default
  /// "xdg-open". Empty: addresses are checked and traced but nothing is started (headless runs).
  std::string program = "xdg-open";
};

class UrlOpener {
 public:
  explicit UrlOpener(UrlOpenerDef def = {});
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  /// Starts the program for an openable address and traces `open_url`; any other address is
  /// refused with a warning and traced with `refused`. True when the program was started.
  bool Open(std::string_view url);

 private:
  void ReapFinished();

  UrlOpenerDef def_;
  std::vector<pid_t> children_;
};

}  // namespace engine
