// Text from outside (servers, files, the command line) on its way into the trace, messages and
// the terminal: Trace::Quote, Escaped and the log's console line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/data_document.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/core/trace.h"
#include "engine/core/utf8.h"
#include "tests/support/browser_skip.h"

namespace engine {
namespace {

struct QuoteCase {
  const char* name;
  std::string text;
  std::string decoded;  ///< what a strict JSON reader gets back
};

TEST(TraceQuote, EveryTextBecomesAJsonStringAStrictParserReads) {
  const std::string replacement = "\xEF\xBF\xBD";
  const std::vector<QuoteCase> cases = {
      {"plain", "Stage 3", "Stage 3"},
      {"quotes, backslash and controls", "a\"b\\c\nd\te\x01\x1b[31m", "a\"b\\c\nd\te\x01\x1b[31m"},
      {"well-formed UTF-8 stays", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"a Latin-1 byte", "caf\xE9", "caf" + replacement},
      {"a stray continuation byte", "a\x80z", "a" + replacement + "z"},
      {"an overlong slash", "\xC0\xAF", replacement + replacement},
      {"a surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
      {"past U+10FFFF", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
      {"a sequence cut short at the end", "ok\xE2\x82", "ok" + replacement + replacement},
      {"a NUL inside", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const QuoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string quoted = Trace::Quote(c.text);
    EXPECT_TRUE(IsValidUtf8(quoted)) << quoted;
    DataDocument doc;
    const Result<void> parsed = doc.Parse("{\"v\":" + quoted + "}");
    ASSERT_FALSE(parsed.HasError()) << parsed.GetError() << " in " << quoted;
    EXPECT_EQ(doc.Root().Find("v").AsString(), c.decoded);
  }
}

TEST(EscapedText, ControlsAndBrokenBytesAreSpelledOutOnOneLine) {
  EXPECT_EQ(Escaped("a\nb\x1b[2J\"q\"\\"), "a\\nb\\x1b[2J\\\"q\\\"\\\\");
  EXPECT_EQ(Escaped("\xC2\x9B" "31m caf\xE9"), "\\u009b31m caf\\xe9") << "C1 controls and Latin-1 bytes";
  EXPECT_EQ(Escaped("abcdef", 3), "abc...");
  EXPECT_EQ(Printable("say \"hi\" \\ \x1b[0m\r\nnext"), "say \"hi\" \\ \\x1b[0m\\r\\nnext")
      << "a console line keeps its quotes and backslashes";
  const std::string longLine(5000, 'x');
  EXPECT_EQ(Printable(longLine), longLine) << "and its length";
}

TEST(LogConsole, ALineWithControlCharactersStaysOneEscapedLine) {
  SKIP_IN_BROWSER_BUILD("standard error there is the page's console, not a descriptor a test can redirect");
  testing::internal::CaptureStderr();
  Log::Warn("server said {}", "hi\n[error] forged\x1b]0;title\x07");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "[warning] server said hi\\n[error] forged\\x1b]0;title\\x07\n");
}

}  // namespace
}  // namespace engine
