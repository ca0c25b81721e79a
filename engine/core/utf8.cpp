/*
 * Decodes and checks a single UTF-8 sequence, and validates a whole text by stepping from one
 * sequence to the next until one fails. The code point is written only on success.
 */
#include "engine/core/utf8.h"

#include <cstdint>

namespace engine {

std::size_t Utf8SequenceLength(std::string_view text, char32_t& code) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // 0x80..0xC1 are continuation bytes or overlong two-byte leads; 0xF5 and up lead past U+10FFFF.
  const std::size_t n = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (n == 0 || text.size() < n) return 0;
  // Keeps the lead's payload bits: for E2 82 AC the mask is 0x0F, and 2, 0x82, 0x20AC build up in
  // turn.
  char32_t value = lead & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // Two-byte forms need no range check, since leads from 0xC2 already give at least 0x80.
  if ((n == 3 && value < 0x800) || (n == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
      (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  code = value;
  return n;
}

bool IsValidUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8SequenceLength(text.substr(i), code);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace engine
