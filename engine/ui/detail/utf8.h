#pragma once
// Internal to engine/ui (and its tests): UTF-8 decoding for text layout.
#include <string>
#include <string_view>

namespace engine::detail {

inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Decodes UTF-8; each malformed, overlong, surrogate or truncated sequence becomes one U+FFFD,
/// so broken input still lays out instead of vanishing.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::detail
