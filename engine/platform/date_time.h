#pragma once
// A local calendar date and time to the second, with calendar arithmetic and exact formatting and
// parsing by patterns ("yy.MM.dd", "yy.MM.dd.HH", "yyyy-MM-ddTHH:mm:ss").
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 2000;  ///< 1..9999
  int month = 1;    ///< 1..12
  int day = 1;      ///< 1..days of the month
  int hour = 0;     ///< 0..23
  int minute = 0;   ///< 0..59
  int second = 0;   ///< 0..59

  /// The value when every field is in range, else none.
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Seconds since 1970-01-01 00:00:00 of the same local calendar (no time zone), and back.
  int64_t ToSeconds() const;
  static DateTime FromSeconds(int64_t seconds);

  DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
  DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }
  /// Midnight of the same day.
  DateTime Date() const { return {year, month, day, 0, 0, 0}; }
  /// 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;
  /// Whole days from `earlier`'s date to this date (calendar days, not 24-hour spans).
  int64_t DaysSince(const DateTime& earlier) const;

  auto operator<=>(const DateTime&) const = default;
};

int DaysInMonth(int year, int month);

/// Tokens: yyyy, yy, MM, dd, HH, mm, ss; every other character is copied as it is.
std::string FormatDateTime(const DateTime& value, std::string_view pattern);

struct DateParseResult {
  std::optional<DateTime> value;
  /// Why the text does not match the pattern, when it does not; the text in it is escaped.
  std::string error;
};

/// Exact parse: each token takes exactly its digits, literals must match, nothing may follow.
/// A two-digit year is the year ending in those digits within the hundred years around
/// `aroundYear` (from aroundYear - 50 to aroundYear + 49), so dates near the present read right in
/// any century: around 2029, "31" is 2031 and "80" is 1980 (by default, around 2000: 00-49 are
/// 20yy, 50-99 19yy). Fields not in the pattern are 0 (the date fields 1, the year 2000).
DateParseResult ParseDateTime(std::string_view text, std::string_view pattern, int aroundYear = 2000);
/// The year ending in the two digits `yy` (0-99) within aroundYear - 50 .. aroundYear + 49.
int YearInCenturyWindow(int yy, int aroundYear);

/// "2027-03-01T10:00:00", "2027-03-01 10:00:00", "2027-03-01T10:00" or "2027-03-01".
DateParseResult ParseIsoDateTime(std::string_view text);

}  // namespace engine
