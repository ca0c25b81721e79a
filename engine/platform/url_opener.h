#pragma once
// Opens a web address or a mail link through the system: checks it, traces it and hands it to
// the machine's platform backend (the desktop's xdg-open, a browser's new tab).
#include <string_view>

namespace engine {

class PlatformBackend;

/// True for "http://host...", "https://host..." and "mailto:..." (scheme in any case), without
/// control characters.
bool IsOpenableUrl(std::string_view url);

struct UrlOpenerDef {
  /// What opens an address; default null: addresses are checked and traced but nothing is opened
  /// (headless runs). Outlives the opener.
  PlatformBackend* backend = nullptr;
};

class UrlOpener {
 public:
  explicit UrlOpener(UrlOpenerDef def = {}) : def_(def) {}

  /// Opens an openable address and traces `open_url`; any other address is refused with a warning
  /// and traced with `refused`. True when the address was handed on (or only traced, headless).
  bool Open(std::string_view url);

 private:
  UrlOpenerDef def_;
};

}  // namespace engine
