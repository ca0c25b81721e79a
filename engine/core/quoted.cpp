#include "engine/core/quoted.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/core/utf8.h"

namespace engine {

namespace {

/// `quotes`: escape '"' and '\\' too, for text that sits inside quotes.
std::string Escape(std::string_view text, size_t maxChars, bool quotes) {
  std::string out;
  out.reserve(text.size() < maxChars ? text.size() + 8 : maxChars + 8);
  size_t chars = 0;
  char buf[12];
  for (size_t i = 0; i < text.size(); ++chars) {
    if (chars == maxChars) return out + "...";
    const auto c = static_cast<uint8_t>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      if (quotes && (c == '"' || c == '\\')) out.push_back('\\');
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    switch (c) {
      case '\n': out += "\\n"; ++i; continue;
      case '\r': out += "\\r"; ++i; continue;
      case '\t': out += "\\t"; ++i; continue;
      default: break;
    }
    char32_t code = 0;
    const size_t n = c >= 0x80 ? Utf8SequenceLength(text.substr(i), code) : 0;
    if (n == 0) {
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
      ++i;
    } else if (code < 0xA0) {
      // C1 controls (U+0080..U+009F) start escape sequences on some terminals.
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(code));
      out += buf;
      i += n;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace

std::string Escaped(std::string_view text, size_t maxChars) { return Escape(text, maxChars, true); }

std::string Quoted(std::string_view text, size_t maxChars) { return "\"" + Escaped(text, maxChars) + "\""; }

std::string Printable(std::string_view text) {
  // Most lines are plain: they go out as they are, without a copy being built byte by byte.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<uint8_t>(c);
    return b >= 0x20 && b < 0x7F;
  });
  return plain ? std::string(text) : Escape(text, std::string_view::npos, false);
}

}  // namespace engine
