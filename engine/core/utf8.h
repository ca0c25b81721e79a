#pragma once
// UTF-8 as the engine reads it: well-formed sequences only, so text that came from outside (a
// server, a file, a stored value) can be checked or made safe before it reaches JSON or a terminal.
#include <cstddef>
#include <string_view>

namespace engine {

/// Length (1 to 4) of the well-formed UTF-8 sequence at the start of `text`, its code point in
/// `code`; 0 for an empty text or a byte that starts none (overlong forms, surrogates, values past
/// U+10FFFF, a stray continuation byte or a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text, char32_t& code);

/// True when the whole of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
