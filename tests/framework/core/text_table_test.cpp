/*
 * Checks the parser of tab-separated key and text lines and the two helpers for numbered
 * placeholders. Parsing gives either a whole table or an error that names the first bad line, with
 * no partial result. The placeholder functions work on plain strings and need no table.
 */
#include "framework/core/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework {
namespace {

// The input mixes a byte order mark, both kinds of line ending and a last line without one.
// Doubled backslashes in the literals reach the parser as single ones, so it is the parser that
// turns \\n into a line break.
TEST(TextTable, ReadsKeysAndTextsWithTheirEscapesAndSkipsComments) {
  const engine::Result<TextTable> parsed = ParseTextTable(
      "\xEF\xBB\xBF# a comment\r\n"
      "\r\n"
      "stage\tSTAGE {0}\r\n"
      "two.lines\tfirst\\nsecond\n"
      "odd_chars-ok\ta \\\\ and a \\t tab\n"
      "accents\tPortugu\xC3\xAAs  (trailing spaces stay) \n"
      "last\tno newline at the end");
  ASSERT_FALSE(parsed.HasError()) << parsed.GetError();
  const TextTable& texts = parsed.Get();
  EXPECT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts.at("stage"), "STAGE {0}");
  EXPECT_EQ(texts.at("two.lines"), "first\nsecond");
  EXPECT_EQ(texts.at("odd_chars-ok"), "a \\ and a \t tab");
  EXPECT_EQ(texts.at("accents"), "Portugu\xC3\xAAs  (trailing spaces stay) ");
  EXPECT_EQ(texts.at("last"), "no newline at the end");
}

TEST(TextTable, ALineThatDoesNotParseFailsTheWholeTableNamingTheLine) {
  struct Case {
    const char* table;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"a\tA\nno tab here\n", "line 2: no tab between the key and the text"},
      {"\tA\n", "line 1: no key before the tab"},
      {"has space\tA\n", "line 1: the key may hold only letters, digits and . _ -"},
      {"a\tA\na\tB\n", "line 2: 'a' is given twice"},
      {"a\t\n", "line 1: no text for 'a'"},
      {"a\tone\ttwo\n", "line 1: a second tab (a tab inside a text is written \\t)"},
      {"a\tbad \\q escape\n", "line 1: unknown escape \\q"},
      {"a\tends in \\", "line 1: a backslash at the end of the text"},
      {"# fine\n\na\tA\nb\tB\nc\x01\tC\n", "line 5: the key may hold"},
  };
  for (const Case& c : cases) {
    const engine::Result<TextTable> r = ParseTextTable(c.table);
    ASSERT_TRUE(r.HasError()) << c.table;
    // rfind from position 0 tests for a prefix, so a case may give just the start of the message.
    EXPECT_EQ(r.GetError().rfind(c.error, 0), 0u) << c.table << "\n  gave: " << r.GetError();
  }
}

// The indices come back sorted and without repeats, so 1, 0, 1 gives {0, 1}. Filling leaves a
// placeholder as it stands when there is no value for its index.
TEST(TextTable, PlaceholdersAreFoundAndFilledInTheOrderTheLanguageNeeds) {
  EXPECT_EQ(TextPlaceholders("STAGE {0}"), (std::vector<int>{0}));
  EXPECT_EQ(TextPlaceholders("{1} of {0}, {1} again"), (std::vector<int>{0, 1}));
  EXPECT_EQ(TextPlaceholders("no {x} {} { 1} {1000} placeholders {"), (std::vector<int>{}));
  const std::vector<std::string> values{"3", "5"};
  EXPECT_EQ(FillPlaceholders("{0} of {1}", values), "3 of 5");
  EXPECT_EQ(FillPlaceholders("{1} Stufen, davon {0}", values), "5 Stufen, davon 3");
  EXPECT_EQ(FillPlaceholders("{2} stays, {x} too, {", values), "{2} stays, {x} too, {") << "never out of range";
  EXPECT_EQ(FillPlaceholders("{0}{0}", {}), "{0}{0}");
}

}  // namespace
}  // namespace framework
