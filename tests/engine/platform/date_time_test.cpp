/*
 * Exercises date parsing, formatting and calendar arithmetic, largely through tables of inputs and
 * expected results. Parsing takes a text and a pattern and gives either a value or an error text.
 * Formatting uses the same patterns, which lets one test send values through both directions. The
 * edge cases are two-digit years, leap days, month and year ends, and error texts built from
 * unfriendly input.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An empty expected value means the text must be refused.
struct ParseCase {
  const char* text;
  const char* pattern;
  std::optional<DateTime> expected;
};

TEST(DateTimeTest, ParsesPatternsExactly) {
  // Matching is exact: a one-digit month, a trailing space or another separator fails. So do dates
  // and hours that do not exist, such as month 13, hour 24 or 29 February 2021, while 2024 has
  // that day. Two-digit years run from 1950 to 2049 here, so 49 gives 2049 and 50 gives 1950.
  const ParseCase cases[] = {
      {"21.05.03", "yy.MM.dd", DateTime{2021, 5, 3, 0, 0, 0}},
      {"21.05.03.14", "yy.MM.dd.HH", DateTime{2021, 5, 3, 14, 0, 0}},
      {"20.12.31", "yy.MM.dd", DateTime{2020, 12, 31}},
      {"29.01.01", "yy.MM.dd", DateTime{2029, 1, 1}},
      {"49.01.01", "yy.MM.dd", DateTime{2049, 1, 1}},
      {"50.01.01", "yy.MM.dd", DateTime{1950, 1, 1}},
      {"99.12.31", "yy.MM.dd", DateTime{1999, 12, 31}},
      {"2027-03-01T10:00:00", "yyyy-MM-ddTHH:mm:ss", DateTime{2027, 3, 1, 10, 0, 0}},
      {"21.5.03", "yy.MM.dd", std::nullopt},
      {"21.05.03 ", "yy.MM.dd", std::nullopt},
      {"21-05-03", "yy.MM.dd", std::nullopt},
      {"21.13.01", "yy.MM.dd", std::nullopt},
      {"21.02.29", "yy.MM.dd", std::nullopt},
      {"24.02.29", "yy.MM.dd", DateTime{2024, 2, 29}},
      {"21.05.03.24", "yy.MM.dd.HH", std::nullopt},
      {"", "yy.MM.dd", std::nullopt},
      {"ab.cd.ef", "yy.MM.dd", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    DateParseResult r = ParseDateTime(c.text, c.pattern);
    EXPECT_EQ(r.value, c.expected) << c.text << " with " << c.pattern;
    // Value and error exclude each other: the error text is empty exactly when a value was parsed.
    EXPECT_EQ(r.error.empty(), c.expected.has_value()) << c.text;
  }
}

TEST(DateTimeTest, TwoDigitYearsReadWithinTheHundredYearsAroundTheGivenOne) {
  struct Case {
    const char* text;
    int around;
    int year;
  };
  // The window runs from 50 years before the given year to 49 after it. Around 2029 that is 1979
  // to 2078, so 78 gives 2078 and 79 gives 1979. Around 2099 it is 2049 to 2148, so 48 gives 2148.
  const Case cases[] = {
      {"31.01.01", 2029, 2031}, {"29.01.01", 2029, 2029}, {"78.01.01", 2029, 2078}, {"79.01.01", 2029, 1979},
      {"99.01.01", 2029, 1999}, {"00.01.01", 2029, 2000}, {"30.01.01", 2031, 2030}, {"05.01.01", 2099, 2105},
      {"80.01.01", 2099, 2080}, {"49.01.01", 2099, 2049}, {"48.01.01", 2099, 2148},
  };
  for (const Case& c : cases) {
    DateParseResult r = ParseDateTime(c.text, "yy.MM.dd", c.around);
    ASSERT_TRUE(r.value) << c.text;
    EXPECT_EQ(r.value->year, c.year) << c.text << " around " << c.around;
  }
}

TEST(DateTimeTest, FormatIsTheInverseOfParse) {
  const DateTime v{2021, 5, 3, 14, 7, 9};
  for (const char* pattern : {"yy.MM.dd", "yy.MM.dd.HH", "yyyy-MM-ddTHH:mm:ss"}) {
    const std::string text = FormatDateTime(v, pattern);
    DateParseResult back = ParseDateTime(text, pattern);
    ASSERT_TRUE(back.value) << text;
    // Texts are compared, not values, because a pattern such as yy.MM.dd drops the time and the
    // parsed value then differs from the one formatted.
    EXPECT_EQ(FormatDateTime(*back.value, pattern), text);
  }
  EXPECT_EQ(FormatDateTime(v, "yy.MM.dd.HH"), "21.05.03.14");
  EXPECT_EQ(FormatDateTime(v, "yyyy-MM-dd HH:mm:ss"), "2021-05-03 14:07:09");
}

TEST(DateTimeTest, CalendarArithmeticCrossesMonthsYearsAndLeapDays) {
  EXPECT_EQ(DateTime({2020, 2, 28, 23, 0, 0}).AddSeconds(3600), (DateTime{2020, 2, 29, 0, 0, 0}));
  EXPECT_EQ(DateTime({2021, 12, 31, 12, 0, 0}).AddDays(1), (DateTime{2022, 1, 1, 12, 0, 0}));
  // The year 2000 is divisible by 400 and has a leap day; 1900, in the next check, is divisible by
  // 100 only and has none.
  EXPECT_EQ(DateTime({2000, 3, 1}).AddDays(-1), (DateTime{2000, 2, 29}));
  EXPECT_EQ(DateTime({1900, 3, 1}).AddDays(-1), (DateTime{1900, 2, 28}));
  EXPECT_EQ(DateTime({1969, 12, 31, 23, 59, 59}).AddSeconds(1), (DateTime{1970, 1, 1}));
  EXPECT_EQ(DateTime::FromSeconds(DateTime{2027, 3, 1, 10, 0, 0}.ToSeconds()), (DateTime{2027, 3, 1, 10, 0, 0}));
  // These moments are two seconds apart, but midnight lies between them: the count is of calendar
  // dates, not of full 24-hour spans.
  EXPECT_EQ(DateTime({2027, 3, 2, 0, 0, 1}).DaysSince(DateTime{2027, 3, 1, 23, 59, 59}), 1);
  EXPECT_EQ(DateTime({2027, 3, 1}).DayOfWeek(), 1);  // a Monday
  EXPECT_EQ(DateTime({1970, 1, 1}).DayOfWeek(), 4);
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_FALSE(DateTime::Make(2021, 4, 31));
}

TEST(DateTimeTest, IsoStartMomentAcceptsTheCommandLineForms) {
  EXPECT_EQ(ParseIsoDateTime("2027-03-01T10:00:00").value, (DateTime{2027, 3, 1, 10, 0, 0}));
  EXPECT_EQ(ParseIsoDateTime("2027-03-01 10:30:00").value, (DateTime{2027, 3, 1, 10, 30, 0}));
  EXPECT_EQ(ParseIsoDateTime("2027-03-01").value, (DateTime{2027, 3, 1}));
  DateParseResult bad = ParseIsoDateTime("tomorrow");
  EXPECT_FALSE(bad.value);
  EXPECT_NE(bad.error.find("\"tomorrow\""), std::string::npos) << bad.error;
  // The text may come from a command line: it is named escaped, on one line.
  for (std::string_view text : {"2027-03-01\n\x1b[2J", "2027-13-01"}) {
    for (const DateParseResult& r : {ParseIsoDateTime(text), ParseDateTime(text, "yyyy-MM-dd")}) {
      EXPECT_FALSE(r.value) << text;
      EXPECT_EQ(r.error.find_first_of("\n\x1b"), std::string::npos) << r.error;
      EXPECT_NE(r.error.find("\"2027-"), std::string::npos) << r.error;
    }
  }
}

}  // namespace
}  // namespace engine
