/*
 * Decides whether a name can serve as a single path component and, if so, joins it to a folder.
 * PlainReason judges the name as written, UnsafeNameReason repeats that test on percent-decoded
 * copies, and SafeJoin builds the path from the original, undecoded name.
 */
#include "engine/platform/safe_join.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// One round of percent-decoding; malformed escapes stay as they are.
std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must exist: in "a%2" the percent sign is copied as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = HexValue(text[i + 1]);
      int lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string_view PlainReason(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.size() > kMaxSafeNameBytes) return "name longer than 255 bytes";
  for (char c : name) {
    // Plain char may be signed, which would make UTF-8 bytes negative and so look like control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    if (u == 0) return "NUL character";
    if (u < 0x20 || u == 0x7f) return "control character";
    if (c == '/' || c == '\\') return "path separator";
    if (c == ':') return "drive or stream prefix";
  }
  if (name == ".") return "\".\" names the folder itself";
  // Matches anywhere in the name, so "a..b" is refused too.
  if (name.find("..") != std::string_view::npos) return "\"..\" could leave the folder";
  return {};
}

}  // namespace

std::string_view UnsafeNameReason(std::string_view name) {
  std::string_view reason = PlainReason(name);
  if (!reason.empty()) return reason;
  // Decoding until nothing changes also catches double encodings such as "%252e%252e".
  std::string current(name);
  for (int round = 0; round < 4 && current.find('%') != std::string::npos; ++round) {
    std::string decoded = PercentDecode(current);
    // A name such as "100%" has no escape to decode, so it stops here and is accepted.
    if (decoded == current) break;
    // "%252e%252e" becomes "%2e%2e" in the first round, which passes, and ".." in the second,
    // which is refused.
    if (!PlainReason(decoded).empty()) return "percent-encoded separator, \"..\" or control character";
    current = std::move(decoded);
  }
  return {};
}

std::filesystem::path SafeJoin(const std::filesystem::path& folder, std::string_view name) {
  std::string_view reason = UnsafeNameReason(name);
  if (!reason.empty()) {
    Log::Warn("SafeJoin refused file name '{}' for folder '{}': {}",
              name.substr(0, 80), folder.string(), reason);
    return {};
  }
  return folder / std::filesystem::path(std::string(name));
}

}  // namespace engine
