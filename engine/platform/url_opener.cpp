#include "engine/platform/url_opener.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/trace.h"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
// A page opens web addresses in a new tab and mail links in the mail program; false when the
// browser blocked it (a pop-up outside a user gesture).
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
#endif

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!StartsWithNoCase(url, scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    return !rest.empty() && rest[0] != '/' && rest[0] != '?' && rest[0] != '#';
  }
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

UrlOpener::UrlOpener(UrlOpenerDef def) : def_(std::move(def)) {}

UrlOpener::~UrlOpener() {
  // Some openers stay until the browser closes; the game never waits for them, and children still
  // running when it exits are adopted by the system.
  ReapFinished();
}

void UrlOpener::ReapFinished() {
#if !defined(__EMSCRIPTEN__)
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
#endif
}

bool UrlOpener::Open(std::string_view url) {
  ReapFinished();
  if (!IsOpenableUrl(url)) {
    Log::Warn("OpenUrl refused '{}': only http, https and mailto addresses are opened", url.substr(0, 200));
    TraceEvent("open_url").Str("url", url).Bool("refused", true).Emit();
    return false;
  }
  TraceEvent("open_url").Str("url", url).Emit();
  if (def_.program.empty()) return true;
#if defined(__EMSCRIPTEN__)
  const std::string address(url);
  if (!prankpose_open_in_tab(address.c_str())) {
    Log::Warn("OpenUrl: the browser did not open a tab for '{}' (pop-ups blocked?)", url.substr(0, 200));
    return false;
  }
  return true;
#else
  std::string program = def_.program;
  std::string address(url);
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
    Log::Warn("OpenUrl could not start '{}': {}", program, std::strerror(err));
    return false;
  }
  children_.push_back(pid);
  return true;
#endif
}

}  // namespace engine
