/*
 * Filters addresses by scheme and shape, then traces them and passes them to the backend. The
 * trace comes before the attempt, so an address is recorded even when the backend then fails.
 */
#include "engine/platform/url_opener.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/platform_backend.h"

namespace engine {
namespace {

// Only text is folded to lower case, so prefix must be given in lower case.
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
  // The prefix is 7 characters long, so a bare "mailto:" is refused.
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn("OpenUrl refused '{}': only http, https and mailto addresses are opened", url.substr(0, 200));
    TraceEvent("open_url").Str("url", url).Bool("refused", true).Emit();
    return false;
  }
  TraceEvent("open_url").Str("url", url).Emit();
  if (!def_.backend) return true;
  std::string error;
  if (def_.backend->OpenUrl(std::string(url), error)) return true;
  Log::Warn("OpenUrl {}", error);
  return false;
}

}  // namespace engine
