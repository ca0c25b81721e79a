#pragma once
// A packaged text table of one language: one text a line, "key<TAB>text". Lines that are empty or
// start with "#" are comments. In a text, "\n" is a line break, "\t" a tab and "\\" a backslash;
// "{0}", "{1}"... take the values that the game puts in (numbers, names), in any order the
// language needs. A UTF-8 byte-order mark and Windows line ends are accepted.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace framework {

struct TextTableResult {
  std::unordered_map<std::string, std::string> texts;
  /// "line 12: no tab between the key and the text"; empty when the table parsed.
  std::string error;

  bool Ok() const { return error.empty(); }
};

/// The whole table, or none of it: a line that does not parse, a key given twice, a bad escape.
TextTableResult ParseTextTable(std::string_view table);

/// The placeholder numbers a text holds ("{1} of {0}" -> 0, 1), ascending, each once.
std::vector<int> TextPlaceholders(std::string_view text);

/// `text` with each "{N}" replaced by values[N]; a placeholder without a value stays as written.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

}  // namespace framework
