#pragma once
// Untrusted text inside messages: a name from a data file, a key, a path, a command-line value.
// A newline would split a one-line error and an escape sequence would reach the terminal, so
// every piece of input that goes into a message goes through these.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// `text` with control characters, quotes, backslashes and invalid UTF-8 escaped (\n, \", \x1b,
/// \u009b); longer text is cut at `maxChars` characters and ends in "...".
std::string Escaped(std::string_view text, std::size_t maxChars = 200);
/// Escaped(text) in double quotes: "name".
std::string Quoted(std::string_view text, std::size_t maxChars = 200);
/// A whole line for a terminal: control characters and invalid UTF-8 escaped as in Escaped, while
/// quotes, backslashes and the length stay as they are.
std::string Printable(std::string_view text);

}  // namespace engine
