/*
 * Does calendar arithmetic and text conversion for dates that carry no time zone. Dates and
 * seconds meet in a day count from 1970-01-01, which also gives weekdays and differences.
 * Formatting and parsing walk a pattern with the same field codes, and parsing passes its numbers
 * through the range check in Make, so an impossible date comes back as an error message instead of
 * a value.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include "engine/core/quoted.h"

namespace engine {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days since 1970-01-01 in the proleptic Gregorian calendar (400-year eras of 146097 days).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years start in March here, which puts the leap day at the very end; January and February count
  // with the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // (153 * n + 2) / 5 is the number of days before month n counted from March: 31 for April (n =
  // 1), 61 for May (n = 2).
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count from 0000-03-01 to 1970-01-01, so that date comes out as 0.
  return era * 146097 + doe - 719468;
}

// Plain division cuts toward zero. Rounding down puts second -1 in day -1 with 86399 seconds left
// over, where plain division would give day 0 and a negative time.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// pos and out change only on success, so after a failure the caller's offset still points at the
// start of the field.
bool ReadDigits(std::string_view text, size_t& pos, int count, int& out) {
  if (pos + static_cast<size_t>(count) > text.size()) return false;
  int v = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += static_cast<size_t>(count);
  out = v;
  return true;
}

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return DateTime{year, month, day, hour, minute, second};
}

int64_t DateTime::ToSeconds() const {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
  const int64_t days = FloorDiv(seconds, 86400);
  const int64_t rest = seconds - days * 86400;
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, while 146000 would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March, so 10 and 11 are January and February; the next line moves those two
  // into the following year.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return DateTime{y, m, d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

int DateTime::DayOfWeek() const {
  // 1970-01-01 was a Thursday.
  const int64_t w = (DaysFromCivil(year, month, day) + 4) % 7;
  // The remainder keeps the sign of the day count, so dates before 1970 may need the 7. 1969-12-27
  // is day -5, which gives -1 and then 6, a Saturday; 0 is Sunday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

// The time of day is left out: from 23:59 to 00:01 the next day counts as 1.
int64_t DateTime::DaysSince(const DateTime& earlier) const {
  return DaysFromCivil(year, month, day) - DaysFromCivil(earlier.year, earlier.month, earlier.day);
}

std::string FormatDateTime(const DateTime& v, std::string_view pattern) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    std::string_view rest = pattern.substr(i);
    // "yyyy" has to be tested before "yy", which would match it too and print two digits twice.
    if (rest.starts_with("yyyy")) {
      out += fmt::format("{:04}", v.year);
      i += 4;
    } else if (rest.starts_with("yy")) {
      out += fmt::format("{:02}", v.year % 100);
      i += 2;
    } else if (rest.starts_with("MM")) {
      out += fmt::format("{:02}", v.month);
      i += 2;
    } else if (rest.starts_with("dd")) {
      out += fmt::format("{:02}", v.day);
      i += 2;
    } else if (rest.starts_with("HH")) {
      out += fmt::format("{:02}", v.hour);
      i += 2;
    } else if (rest.starts_with("mm")) {
      out += fmt::format("{:02}", v.minute);
      i += 2;
    } else if (rest.starts_with("ss")) {
      out += fmt::format("{:02}", v.second);
      i += 2;
    } else {
      out.push_back(pattern[i++]);
    }
  }
  return out;
}

int YearInCenturyWindow(int yy, int aroundYear) {
  // Around 2027 the window runs from 1977 to 2076, so 77 gives 1977 and 76 gives 2076. The second
  // % 100 below is needed because the first can be negative.
  const int first = aroundYear - 50;
  // The first year from `first` on that ends in yy.
  return first + ((yy - first) % 100 + 100) % 100;
}

DateParseResult ParseDateTime(std::string_view text, std::string_view pattern, int aroundYear) {
  // A field the pattern does not name keeps its value from here, so a pattern with only a date
  // gives midnight.
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  size_t p = 0;
  size_t t = 0;
  auto fail = [&](std::string_view what) {
    return DateParseResult{std::nullopt,
                           fmt::format("{} does not match '{}': {} at offset {}", Quoted(text), pattern, what, t)};
  };
  while (p < pattern.size()) {
    std::string_view rest = pattern.substr(p);
    int* field = nullptr;
    int width = 2;
    bool twoDigitYear = false;
    if (rest.starts_with("yyyy")) {
      field = &year;
      width = 4;
    } else if (rest.starts_with("yy")) {
      field = &year;
      twoDigitYear = true;
    } else if (rest.starts_with("MM")) {
      field = &month;
    } else if (rest.starts_with("dd")) {
      field = &day;
    } else if (rest.starts_with("HH")) {
      field = &hour;
    } else if (rest.starts_with("mm")) {
      field = &minute;
    } else if (rest.starts_with("ss")) {
      field = &second;
    }
    if (field) {
      // The width is exact: "7" does not pass for dd, "07" does.
      if (!ReadDigits(text, t, width, *field)) return fail(fmt::format("expected {} digits", width));
      if (twoDigitYear) year = YearInCenturyWindow(year, aroundYear);
      p += static_cast<size_t>(width);
      continue;
    }
    if (t >= text.size() || text[t] != pattern[p]) return fail(fmt::format("expected '{}'", pattern[p]));
    ++t;
    ++p;
  }
  // Leftover text is an error, which also keeps a short pattern from accepting the front of a
  // longer text.
  if (t != text.size()) return fail("unexpected text");
  std::optional<DateTime> value = DateTime::Make(year, month, day, hour, minute, second);
  if (!value) return {std::nullopt, fmt::format("{} is not a valid date and time", Quoted(text))};
  return {value, {}};
}

DateParseResult ParseIsoDateTime(std::string_view text) {
  // Each pattern must fit the whole text: 2027-03-01T10:00 fails the first two and matches the
  // third. A zone suffix such as Z fits none of them.
  for (std::string_view pattern : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"}) {
    DateParseResult r = ParseDateTime(text, pattern);
    if (r.value) return r;
  }
  return {std::nullopt, fmt::format("{} is not a date and time like 2027-03-01T10:00:00", Quoted(text))};
}

}  // namespace engine
