/*
 * Turns tab-separated lines into a key-to-text table and handles numbered placeholders such as {0}
 * in the texts. ParseTextTable cuts off one line at a time, checks the key and passes the rest to
 * Unescape; the first bad line ends the parse with an error that names its line number.
 * TextPlaceholders and FillPlaceholders both scan with PlaceholderAt, so they agree on what a
 * placeholder is.
 */
#include "framework/core/text_table.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/quoted.h"

namespace framework {

namespace {

// Keys are names a scene or the code writes: no spaces or punctuation that a typo would bring.
bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

// Reads "{N}" at `at`; the number, or -1 when there is no placeholder there.
int PlaceholderAt(std::string_view text, size_t at, size_t& end) {
  // At most three digits are read: "{12}" gives 12, while in "{1234}" reading stops at the 4,
  // which is no closing brace, so the answer is -1. The caller must pass an index inside the text,
  // and end is written only on success.
  if (text[at] != '{') return -1;
  size_t i = at + 1;
  int value = 0;
  while (i < text.size() && i - at <= 3 && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
  if (i == at + 1 || i >= text.size() || text[i] != '}') return -1;
  end = i + 1;
  return value;
}

engine::Result<std::string> Unescape(std::string_view raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\t') return engine::Failure{"a second tab (a tab inside a text is written \\t)"};
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
    switch (next) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default:
        if (!next) return engine::Failure{"a backslash at the end of the text"};
        return engine::Fail("unknown escape \\{} (\\n, \\t and \\\\ are known)", engine::Escaped({&next, 1}));
    }
    ++i;
  }
  return out;
}

}  // namespace

engine::Result<TextTable> ParseTextTable(std::string_view table) {
  TextTable texts;
  // A UTF-8 byte order mark would otherwise count as part of the first line, hiding a leading # or
  // spoiling the key.
  if (table.starts_with("\xEF\xBB\xBF")) table.remove_prefix(3);
  int lineNumber = 0;
  auto fail = [&](std::string_view why) { return engine::Fail("line {}: {}", lineNumber, why); };
  while (!table.empty()) {
    ++lineNumber;
    const size_t newline = table.find('\n');
    std::string_view line = table.substr(0, newline);
    table.remove_prefix(newline == std::string_view::npos ? table.size() : newline + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Skipped lines have already been counted, so the numbers in error messages match the table's
    // real lines.
    if (line.empty() || line.front() == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return fail("no tab between the key and the text");
    const std::string_view key = line.substr(0, tab);
    if (key.empty()) return fail("no key before the tab");
    if (!std::all_of(key.begin(), key.end(), IsKeyChar))
      return fail("the key may hold only letters, digits and . _ -");
    engine::Result<std::string> text = Unescape(line.substr(tab + 1));
    if (text.HasError()) return fail(text.GetError());
    if (text.Get().empty()) return fail(fmt::format("no text for '{}'", key));
    if (!texts.emplace(std::string(key), std::move(text).Get()).second) return fail(fmt::format("'{}' is given twice", key));
  }
  return texts;
}

std::vector<int> TextPlaceholders(std::string_view text) {
  std::vector<int> found;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t end = 0;
    if (const int n = PlaceholderAt(text, i, end); n >= 0) {
      found.push_back(n);
      // The loop's own increment then lands on the first character after the closing brace.
      i = end - 1;
    }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    size_t end = 0;
    const int n = PlaceholderAt(text, i, end);
    // A number without a value stays as written: with two values, "{0}/{2}" has its first part
    // filled and keeps "{2}". Inserted values are not scanned again, so braces inside them stay as
    // they are.
    if (n >= 0 && static_cast<size_t>(n) < values.size()) {
      out += values[static_cast<size_t>(n)];
      i = end - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace framework
