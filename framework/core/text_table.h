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

#include "engine/core/result.h"

namespace framework {

/// A language's texts by key.
using TextTable = std::unordered_map<std::string, std::string>;

/// The whole table, or none of it: a line that does not parse, a key given twice, a bad escape
/// fails the table naming the line ("line 12: no tab between the key and the text").
engine::Result<TextTable> ParseTextTable(std::string_view table);

/// The placeholder numbers a text holds ("{1} of {0}" -> 0, 1), ascending, each once.
std::vector<int> TextPlaceholders(std::string_view text);

/// `text` with each "{N}" replaced by values[N]; a placeholder without a value stays as written.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

}  // namespace framework
