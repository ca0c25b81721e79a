/*
 * Pins down the small decision rules that the download code leans on: which bytes pass as an image
 * or video, how long to pause between retries, which paths belong to a cache folder and which date
 * a version table carries. Two further groups cover scaling a colour's value and turning text into
 * an enumeration. Most tests walk a table of cases and stream a label, path or table text into the
 * assertion, so a failure names its row. They need no run, server or disk, and they depend on no
 * order among themselves.
 */
#include "framework/core/content_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"

namespace framework {

// TickTock holds the lowest value, 0, and is therefore the result expected for text that matches
// no name.
enum class Chime { TickTock = 0, Ring = 1, Bell = 2 };
template <>
struct EnumNames<Chime> {
  // Out of value order on purpose: the lookup goes by value.
  static constexpr std::array values{std::pair{Chime::Bell, std::string_view("Bell")},
                                     std::pair{Chime::TickTock, std::string_view("TickTock")},
                                     std::pair{Chime::Ring, std::string_view("Ring")}};
};

namespace {

using Bytes = std::vector<std::uint8_t>;

// The three JPEG rows differ in their fourth byte (E0, E1, DB), so acceptance cannot hang on the
// JFIF marker. The raw JPEG passes with four bytes, while the first four bytes of a PNG do not.
TEST(ContentRules, ImagesArePngOrAnyJpegAndNothingShorterThanASignature) {
  struct Case {
    const char* label;
    Bytes data;
    bool image;
  };
  const Case cases[] = {
      {"png", {137, 80, 78, 71, 13, 10, 26, 10, 0}, true},
      {"jpeg jfif", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'}, true},
      {"jpeg exif", {0xFF, 0xD8, 0xFF, 0xE1, 0x12, 0x34, 'E', 'x', 'i', 'f'}, true},
      {"jpeg raw", {0xFF, 0xD8, 0xFF, 0xDB}, true},
      {"four bytes", {137, 80, 78, 71}, false},
      {"html", {'<', 'h', 't', 'm', 'l', '>', 0, 0, 0, 0}, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasImageSignature(c.data), c.image) << c.label;
}

// RIFF opens both AVI and WAV files, so the type at bytes 8 to 11 has to decide. An mp4 is known
// by "ftyp" at byte 4, after the box length; the cut header ends inside that word and must be
// refused without reading past its six bytes.
TEST(ContentRules, VideosNeedAContainerSignature) {
  struct Case {
    const char* label;
    Bytes data;
    bool video;
  };
  const Case cases[] = {
      {"mp4", {0, 0, 0, 0x18, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm'}, true},
      {"webm", {0x1A, 0x45, 0xDF, 0xA3, 0x9F}, true},
      {"ogg", {'O', 'g', 'g', 'S', 0}, true},
      {"avi", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'A', 'V', 'I', ' '}, true},
      {"wav is no video", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E'}, false},
      {"html", {'<', '!', 'D', 'O', 'C', 'T', 'Y', 'P', 'E'}, false},
      {"cut mp4 header", {0, 0, 0, 0x18, 'f', 't'}, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasVideoSignature(c.data), c.video) << c.label;
}

// After 32 the doubled pause would be 64, which is held at 60 from then on. Failures 1, 2 and 3
// are logged, then just the powers of two, so 70 failures in a row give eight lines.
TEST(ContentRules, RetriesBackOffFromOneSecondDoublingToAMinute) {
  RetryBackoff backoff;
  std::vector<float> pauses;
  for (int i = 0; i < 9; ++i) pauses.push_back(backoff.Next());
  EXPECT_EQ(pauses, (std::vector<float>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
  std::vector<int> logged;
  for (int n = 1; n <= 70; ++n)
    if (LogThisFailure(n)) logged.push_back(n);
  EXPECT_EQ(logged, (std::vector<int>{1, 2, 3, 4, 8, 16, 32, 64}));
}

// Paths are judged after ".." is resolved: HouseAd/../../x climbs to /data/prankpose/x and is
// outside. The folder itself does not count as inside, and cache-other shows that a shared text
// prefix is not enough.
TEST(ContentRules, CacheFilesStayInsideTheirFolder) {
  const std::filesystem::path cache = "/data/prankpose/cache";
  struct Case {
    std::filesystem::path path;
    bool inside;
  };
  const Case cases[] = {
      {cache / "HouseAd/data.txt", true},
      {cache / "a.png", true},
      {cache / "../prefs.db", false},
      {cache / "HouseAd/../../x", false},
      {cache, false},
      {cache / "", false},
      {"/etc/passwd", false},
      {"relative.txt", false},
      {"/data/prankpose/cache-other/a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsInsideFolder(c.path, cache), c.inside) << c.path;
}

// The first cell holds yy.mm.dd with an optional hour. The second argument is the current year,
// which settles the century: with 2029, 31 becomes 2031 but 99 becomes 1999. Values that fit the
// pattern but not the calendar, such as month 13, 30 February or hour 25, give no date.
TEST(ContentRules, VersionDatesReadTheFirstCellOrGiveNoDate) {
  struct Case {
    const char* table;
    std::optional<engine::DateTime> date;
  };
  const Case cases[] = {
      {"21.05.03\tx\n", engine::DateTime{2021, 5, 3, 0, 0, 0}},
      {"21.05.03.14\tx", engine::DateTime{2021, 5, 3, 14, 0, 0}},
      {"20.12.31\tfirst\r\nsecond", engine::DateTime{2020, 12, 31, 0, 0, 0}},
      {"20.12.31", engine::DateTime{2020, 12, 31, 0, 0, 0}},  // a row without a tab is one cell
      {"99.01.02\n", engine::DateTime{1999, 1, 2, 0, 0, 0}},
      {"31.01.02\n", engine::DateTime{2031, 1, 2, 0, 0, 0}},  // not 1931: the clock says 2029
      {"", std::nullopt},
      {"<html>", std::nullopt},
      {"21.13.01\t", std::nullopt},
      {"21.02.30", std::nullopt},
      {"21.05.03.25", std::nullopt},
      {"2021.05.03", std::nullopt},
      {"21.05", std::nullopt},
  };
  // One capture spans the whole table, so the check after the loop proves that at least one
  // refused row warned, not that each did.
  engine::LogCapture log;
  for (const Case& c : cases) EXPECT_EQ(ReadVersionDate(c.table, 2029), c.date) << c.table;
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "no date"));
}

// Scaling the value multiplies r, g and b alike: 0.8, 0.4, 0.2 at 0.75 gives 0.6, 0.3, 0.15. The
// incoming alpha is dropped for 1, and 0.5 scaled by 3 stops at 1 instead of 1.5.
TEST(ContentRules, ColourValueScalesKeepHueAndMakeItOpaque) {
  auto expectColor = [](engine::Color got, engine::Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_FLOAT_EQ(got.a, want.a);
  };
  expectColor(ScaleColorValue({1, 1, 1, 1}, 0.5f), {0.5f, 0.5f, 0.5f, 1});
  expectColor(ScaleColorValue({1, 0.5f, 0, 0.5f}, 0.5f), {0.5f, 0.25f, 0, 1});
  expectColor(ScaleColorValue({0.8f, 0.4f, 0.2f, 0.1f}, 0.75f), {0.6f, 0.3f, 0.15f, 1});
  expectColor(ScaleColorValue({0, 0, 0, 0}, 0.5f), {0, 0, 0, 1});
  expectColor(ScaleColorValue({0.5f, 0.5f, 0.5f, 1}, 3.0f), {1, 1, 1, 1});  // value stays within 0..1
}

// Bell stands first in the name table, yet unknown and empty text yield TickTock, so the fallback
// follows the value and not the table position.
TEST(ContentRules, EnumerationLookupIgnoresCaseAndSpaceAndFallsBackToTheLowestValue) {
  EXPECT_EQ(EnumFromString<Chime>(" RING "), Chime::Ring);
  EXPECT_EQ(EnumFromString<Chime>("bell"), Chime::Bell);
  EXPECT_EQ(EnumFromString<Chime>("\tticktock\n"), Chime::TickTock);
  EXPECT_EQ(EnumFromString<Chime>("gong"), Chime::TickTock);
  EXPECT_EQ(EnumFromString<Chime>(""), Chime::TickTock);
}

}  // namespace
}  // namespace framework
