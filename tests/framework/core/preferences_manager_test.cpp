/*
 * Checks the typed accessors over the key-value store: defaults, storage format, date checks, rank
 * arithmetic and the lists of used names. Most tests write on one side and read on the other,
 * through the accessor and through the raw store, so that key names and stored forms are fixed as
 * well as the round trip. Defaults for dates come from the release date of a spawned publish
 * manager, so tests that depend on one spawn it first. Loops over cases empty the store at the top
 * of each pass, because the accessors are static and keep their data there.
 */
#include "framework/core/preferences_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/prefs/prefs.h"
#include "framework/publishing/register_publishing_components.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

using engine::DateTime;
using engine::Prefs;

class PreferencesManagerTest : public test::FrameworkTest {};

// One row per fixed key: how it is stored and read back, and its default on a fresh install
// (release date 2026-03-05, hour 7).
enum class Kind { Int, String, NonZero, ExactlyOne };
// Pairs a raw key with the accessors meant to use it, so a getter or setter bound to another key
// fails. An empty writeSample marks a key without a single-value setter. NonZero reads every
// stored value but 0 as true, ExactlyOne reads only 1 as true.
struct KeyRow {
  const char* key;
  Kind kind;
  std::string freshValue;  ///< what the accessor reads before any write, as text
  std::function<std::string()> read;
  std::function<void()> writeSample;  ///< writes true / 7 / "x" through the accessor
};

// Values of each kind are compared as text, so that one row type can hold integers, booleans and
// strings.
std::string B(bool v) { return v ? "true" : "false"; }
std::string I(int v) { return std::to_string(v); }
using PM = PreferencesManager;

// Keys stand here exactly as stored, including "SelectedCharecter"; a respelled key would no
// longer find values already saved. The last access defaults to hour 0 of the release date, while
// the two house ad dates also take its hour, 7.
std::vector<KeyRow> KeyTable() {
  return {
      {"FirstAccess", Kind::NonZero, "true", [] { return B(PM::FirstAccess()); }, [] { PM::SetFirstAccess(true); }},
      {"Name", Kind::String, "Player", [] { return PM::Name(); }, [] { PM::SetName("x"); }},
      {"CountryName", Kind::String, "", [] { return PM::CountryName(); }, [] { PM::SetCountryName("x"); }},
      {"UsedNameMake", Kind::String, "", [] { return PM::UsedNameMake(); }, [] { PM::SetUsedNameMake("x"); }},
      {"UsedNameGenerated", Kind::String, "", [] { return PM::UsedNameGenerated(); },
       [] { PM::SetUsedNameGenerated("x"); }},
      {"SelectedCharecter", Kind::Int, "0", [] { return I(PM::SelectedCharacter()); },
       [] { PM::SetSelectedCharacter(7); }},
      {"BestScore", Kind::Int, "0", [] { return I(PM::BestScore()); }, [] { PM::SetBestScore(7); }},
      {"Exp", Kind::Int, "0", [] { return I(PM::Exp()); }, [] { PM::SetExp(7); }},
      {"MainRank", Kind::Int, "1", [] { return I(PM::MainRank()); }, [] { PM::SetMainRank(7); }},
      {"FinishTutorial", Kind::NonZero, "false", [] { return B(PM::FinishTutorial()); },
       [] { PM::SetFinishTutorial(true); }},
      {"AccessDayNum", Kind::Int, "0", [] { return I(PM::AccessDayNum()); }, [] { PM::SetAccessDayNum(7); }},
      {"AccessDayInRowNum", Kind::Int, "1", [] { return I(PM::AccessDayInRowNum()); },
       [] { PM::SetAccessDayInRowNum(7); }},
      {"LastAccessYear", Kind::Int, "2026", [] { return I(PM::LastAccessYear()); }, [] { PM::SetLastAccessYear(7); }},
      {"LastAccessMonth", Kind::Int, "3", [] { return I(PM::LastAccessMonth()); }, [] { PM::SetLastAccessMonth(7); }},
      {"LastAccessDay", Kind::Int, "5", [] { return I(PM::LastAccessDay()); }, [] { PM::SetLastAccessDay(7); }},
      {"LastAccessHour", Kind::Int, "0", [] { return I(PM::LastAccessHour()); }, [] { PM::SetLastAccessHour(7); }},
      {"LastAccessMinute", Kind::Int, "0", [] { return I(PM::LastAccessMinute()); },
       [] { PM::SetLastAccessMinute(7); }},
      {"SoundState", Kind::ExactlyOne, "true", [] { return B(PM::SoundState()); }, [] { PM::SetSoundState(true); }},
      {"PlayedTodayGame", Kind::NonZero, "false", [] { return B(PM::PlayedTodayGame()); },
       [] { PM::SetPlayedTodayGame(true); }},
      {"RateApp", Kind::NonZero, "false", [] { return B(PM::RateApp()); }, [] { PM::SetRateApp(true); }},
      {"TodayRateApp", Kind::NonZero, "false", [] { return B(PM::TodayRateApp()); },
       [] { PM::SetTodayRateApp(true); }},
      {"Social", Kind::NonZero, "false", [] { return B(PM::Social()); }, [] { PM::SetSocial(true); }},
      {"HouseAdPopupState", Kind::ExactlyOne, "true", [] { return B(PM::HouseAdPopupState()); },
       [] { PM::SetHouseAdPopupState(true); }},
      {"HouseAdPopupYear", Kind::Int, "2026", [] { return I(PM::LastUpdateHouseAdPopupYear()); }, {}},
      {"HouseAdPopupMonth", Kind::Int, "3", [] { return I(PM::LastUpdateHouseAdPopupMonth()); }, {}},
      {"HouseAdPopupDay", Kind::Int, "5", [] { return I(PM::LastUpdateHouseAdPopupDay()); }, {}},
      {"HouseAdPopupHour", Kind::Int, "7", [] { return I(PM::LastUpdateHouseAdPopupHour()); }, {}},
      {"HouseAdNativeYear", Kind::Int, "2026", [] { return I(PM::LastUpdateHouseAdNativeYear()); }, {}},
      {"HouseAdNativeMonth", Kind::Int, "3", [] { return I(PM::LastUpdateHouseAdNativeMonth()); }, {}},
      {"HouseAdNativeDay", Kind::Int, "5", [] { return I(PM::LastUpdateHouseAdNativeDay()); }, {}},
      {"HouseAdNativeHour", Kind::Int, "7", [] { return I(PM::LastUpdateHouseAdNativeHour()); }, {}},
      {"NativeIndex", Kind::Int, "0", [] { return I(PM::NativeIndex()); }, [] { PM::SetNativeIndex(7); }},
      {"NativeShowNum", Kind::Int, "0", [] { return I(PM::NativeShowNum()); }, [] { PM::SetNativeShowNum(7); }},
      {"NativeClicked", Kind::NonZero, "false", [] { return B(PM::NativeClicked()); },
       [] { PM::SetNativeClicked(true); }},
  };
}

TEST_F(PreferencesManagerTest, EveryKeyReadsItsDefaultThenFollowsItsStoredValueAndTruthinessRule) {
  SpawnPublishManager(2026, 3, 5, 7);
  for (const KeyRow& row : KeyTable()) {
    SCOPED_TRACE(row.key);
    store->DeleteAll();
    // Read before anything is written, this is the default for an absent key. It can differ from a
    // stored 0: FirstAccess is true when absent and false when 0 is stored.
    EXPECT_EQ(row.read(), row.freshValue) << "fresh install";
    switch (row.kind) {
      case Kind::Int:
        Prefs::SetInt(row.key, 7);
        EXPECT_EQ(row.read(), "7");
        break;
      case Kind::String:
        Prefs::SetString(row.key, "stored");
        EXPECT_EQ(row.read(), "stored");
        break;
      case Kind::NonZero:
      case Kind::ExactlyOne: {
        const bool exactlyOne = row.kind == Kind::ExactlyOne;
        // The values 2 and -1 separate the two boolean rules: both are true for NonZero and false
        // for ExactlyOne, while 0 and 1 read alike.
        for (auto [stored, expected] : std::vector<std::pair<int, bool>>{
                 {0, false}, {1, true}, {2, !exactlyOne}, {-1, !exactlyOne}}) {
          Prefs::SetInt(row.key, stored);
          EXPECT_EQ(row.read(), B(expected)) << "stored " << stored;
        }
        break;
      }
    }
    if (row.writeSample) {
      // The integer branch above left 7 under this key, the same number the sample writes. Without
      // this deletion a setter that wrote nothing would still pass.
      store->DeleteAll();
      row.writeSample();
      if (row.kind == Kind::String)
        EXPECT_EQ(Prefs::GetString(row.key, "?"), "x");
      else
        EXPECT_EQ(Prefs::GetInt(row.key, -100), row.kind == Kind::Int ? 7 : 1) << "booleans are stored as 1";
    }
  }
}

TEST_F(PreferencesManagerTest, BooleansAreStoredAsOneAndZero) {
  // Switching sound off has to write a real 0, because an absent SoundState reads as true.
  PM::SetSoundState(false);
  EXPECT_EQ(Prefs::GetInt("SoundState", -1), 0);
  PM::SetRateApp(true);
  EXPECT_EQ(Prefs::GetInt("RateApp", -1), 1);
}

TEST_F(PreferencesManagerTest, TheFirstStoreClearsFirstAccessAndASecondStaysInactive) {
  // The accessors are static and work before any component exists. Adding the first
  // PreferencesManager is what turns FirstAccess off, so this read has to come first.
  EXPECT_TRUE(PM::FirstAccess());
  engine::GameObject& first = ctx.Spawn("Prefs");
  auto* a = first.AddComponent<PreferencesManager>();
  EXPECT_EQ(PM::Instance(), a);
  EXPECT_FALSE(PM::FirstAccess());
  EXPECT_EQ(Prefs::GetInt("FirstAccess", -1), 0);

  engine::GameObject& second = ctx.Spawn("Prefs2");
  second.AddComponent<PreferencesManager>();
  // The duplicate deactivates its own object and leaves the first as the instance.
  EXPECT_EQ(PM::Instance(), a);
  EXPECT_FALSE(second.ActiveSelf());

  ctx.Rt().Destroy(&first);
  ctx.Step();
  EXPECT_EQ(PM::Instance(), nullptr) << "a destroyed store is no instance";
}

// Holds a stored access, a current time and the expected answers. afterDay asks whether the date
// has moved on at all, veryNextDay whether it has moved by exactly one day, so a true veryNextDay
// implies a true afterDay.
struct DayCase {
  const char* name;
  std::optional<DateTime> lastAccess;  ///< none: never recorded (release date 2027-03-01)
  DateTime now;
  bool afterDay;
  bool veryNextDay;
};

TEST_F(PreferencesManagerTest, DayChangesCompareCalendarDates) {
  SpawnPublishManager(2027, 3, 1);
  // Clock times must not matter: 23:59 to 00:01 is a new day after two minutes, while 00:00 to
  // 23:59 is the same day. February 28 to March 1 is one day in 2027 but two in 2028, where the
  // 29th lies between.
  const std::vector<DayCase> cases = {
      {"yesterday 23:59", DateTime{2027, 3, 9, 23, 59}, {2027, 3, 10, 0, 1}, true, true},
      {"yesterday 00:00", DateTime{2027, 3, 9, 0, 0}, {2027, 3, 10, 12, 0}, true, true},
      {"the day before yesterday", DateTime{2027, 3, 8, 23, 59}, {2027, 3, 10, 0, 0}, true, false},
      {"earlier today", DateTime{2027, 3, 10, 0, 0}, {2027, 3, 10, 23, 59}, false, false},
      {"later today than now", DateTime{2027, 3, 10, 22, 0}, {2027, 3, 10, 8, 0}, false, false},
      {"a day in the future", DateTime{2027, 3, 11, 8, 0}, {2027, 3, 10, 8, 0}, false, false},
      {"across a month end", DateTime{2027, 2, 28, 20, 0}, {2027, 3, 1, 7, 0}, true, true},
      {"across a leap day", DateTime{2028, 2, 28, 20, 0}, {2028, 3, 1, 7, 0}, true, false},
      {"across a year end", DateTime{2026, 12, 31, 23, 0}, {2027, 1, 1, 0, 30}, true, true},
      // A first start is a new day of use that continues no row, whatever its date.
      {"never, first start on the release day", std::nullopt, {2027, 3, 1, 9, 0}, true, false},
      {"never, first start the day after release", std::nullopt, {2027, 3, 2, 9, 0}, true, false},
      {"never, first start long after release", std::nullopt, {2027, 3, 10, 9, 0}, true, false},
      {"never, a clock before the release", std::nullopt, {2027, 2, 20, 9, 0}, true, false},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    // With no last access the store stays empty, so the checks must tell "never recorded" from a
    // recorded access on the release date. Otherwise the clock is first set to the earlier time to
    // record it, then moved to now.
    if (c.lastAccess) {
      SetNow(*c.lastAccess);
      PM::UpdateLastAccess();
    }
    SetNow(c.now);
    EXPECT_EQ(PM::CheckAfterDayAccess(), c.afterDay);
    EXPECT_EQ(PM::CheckVeryNextDayAccess(), c.veryNextDay);
  }
}

TEST_F(PreferencesManagerTest, UpdateLastAccessStoresTheLocalClockToTheMinute) {
  SetNow({2027, 4, 2, 18, 45, 31});
  PM::UpdateLastAccess();
  // Seconds are not stored, so 18:45:31 reads back as 18:45:00.
  EXPECT_EQ(PM::LastAccessDateTime(), (DateTime{2027, 4, 2, 18, 45, 0}));
  EXPECT_EQ(Prefs::GetInt("LastAccessMinute", -1), 45);
}

TEST_F(PreferencesManagerTest, StoredDatesThatFormNoDateReadAsAbsent) {
  SpawnPublishManager(2026, 3, 5, 7);
  struct Case {
    const char* key;
    int value;
  };
  for (const Case& c : std::vector<Case>{{"LastAccessMonth", 13}, {"LastAccessDay", 31}, {"LastAccessHour", 24},
                                         {"LastAccessMinute", -1}, {"LastAccessYear", 0}}) {
    SCOPED_TRACE(c.key);
    store->DeleteAll();
    // Parts left unset come from the release date, so a lone month of 4 would read as 2026-04-05.
    // Adding day 31 makes April 31, and then the whole date is dropped, valid month included. The
    // first case overwrites this month with 13.
    Prefs::SetInt("LastAccessMonth", 4);  // April has 30 days
    Prefs::SetInt(c.key, c.value);
    EXPECT_EQ(PM::LastAccessDateTime(), (DateTime{2026, 3, 5, 0, 0, 0})) << "the release date at 00:00";
  }
  store->DeleteAll();
  Prefs::SetString("LastAccessYear", "2030");
  EXPECT_EQ(PM::LastAccessDateTime(), (DateTime{2026, 3, 5})) << "a key of the wrong kind reads as absent";
  // The bad hour rejects the whole date, which falls back to the release date with its hour 7 and
  // not to hour 0.
  Prefs::SetInt("HouseAdNativeHour", 99);
  EXPECT_EQ(PM::LastUpdateHouseAdNative(), (DateTime{2026, 3, 5, 7, 0, 0}));
  EXPECT_TRUE(Logged("is no date"));
}

// No publish manager is spawned here. Two different dates are read, yet one error is expected, so
// the report is made once and not per read.
TEST_F(PreferencesManagerTest, WithoutPublishingSettingsDatesDefaultToTheFallbackWithOneError) {
  EXPECT_EQ(PM::LastAccessDateTime(), PublishManager::kFallbackReleaseDate);
  EXPECT_EQ(PM::LastUpdateHouseAdPopup(), PublishManager::kFallbackReleaseDate);
  int errors = 0;
  for (const std::string& line : log) errors += line.find("no PublishManager") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

// The release date is publishing's, a folder above core: its registration installs the source.
TEST_F(PreferencesManagerTest, WithoutAReleaseDateSourceDatesDefaultToTheFallbackWithOneError) {
  SpawnPublishManager(2026, 3, 5, 7);
  // The publish manager is present, but without a source the preferences have no way to it, so its
  // 2026-03-05 must not show up.
  PM::SetReleaseDateSource(nullptr);
  EXPECT_EQ(PM::LastAccessDateTime(), PM::kFallbackReleaseDate);
  EXPECT_EQ(PM::LastUpdateHouseAdPopup(), PM::kFallbackReleaseDate);
  int errors = 0;
  for (const std::string& line : log) errors += line.find("no release date source") != std::string::npos;
  EXPECT_EQ(errors, 1);

  RegisterPublishingComponents(engine::ComponentRegistry::Instance());
  EXPECT_EQ(PM::LastAccessDateTime(), (DateTime{2026, 3, 5})) << "registering publishing installs its release date";
}

TEST_F(PreferencesManagerTest, AReleaseDateThatIsNoDateLogsAnErrorAndUsesTheFallback) {
  // February 30 does not exist, so the manager's own releaseDate is replaced by the fallback as a
  // whole. The hour 5 given here must not survive either, as the hour of 0 read below shows.
  PublishManager& p = SpawnPublishManager(2026, 2, 30, 5);
  EXPECT_EQ(p.releaseDate, PublishManager::kFallbackReleaseDate);
  EXPECT_TRUE(Logged("is no date"));
  EXPECT_EQ(PM::LastUpdateHouseAdPopupHour(), 0) << "the parts come from the fallback, never from the bad fields";
}

TEST_F(PreferencesManagerTest, HouseAdDatesKeepYearToHour) {
  PM::UpdateLastHouseAdNativeDate({2027, 5, 6, 10, 45, 12});
  EXPECT_EQ(Prefs::GetInt("HouseAdNativeHour", -1), 10);
  // Only year to hour are kept, so 10:45:12 comes back as 10:00:00.
  EXPECT_EQ(PM::LastUpdateHouseAdNative(), (DateTime{2027, 5, 6, 10, 0, 0}));
  PM::UpdateLastHouseAdPopupDate({2028, 1, 2, 3, 4, 5});
  EXPECT_EQ(PM::LastUpdateHouseAdPopup(), (DateTime{2028, 1, 2, 3, 0, 0}));
  EXPECT_EQ(PM::LastUpdateHouseAdNative(), (DateTime{2027, 5, 6, 10, 0, 0})) << "the two dates are apart";
}

TEST_F(PreferencesManagerTest, TakeExpRaisesTheRankPastEachThresholdReached) {
  struct Case {
    int exp, rank, amount;
    int expAfter, rankAfter, curAfter;
  };
  const int kMax = std::numeric_limits<int>::max();
  // Reaching 25, 75 and 150 experience raises the rank to 2, 3 and 4. With 80 the rank is 3 and 80
  // - 75 = 5 counts towards the next. After a loss of 60 the total is 40 but the rank stays 3, so
  // the current part is 40 - 75 = -35.
  for (const Case& c : std::vector<Case>{
           {0, 1, 80, 80, 3, 5},      // thresholds 25 and 75 passed, 150 not
           {0, 1, 24, 24, 1, 24},     // below the first threshold
           {0, 1, 25, 25, 2, 0},      // exactly on it
           {100, 3, -60, 40, 3, -35}, // experience goes down, the rank never
       }) {
    store->DeleteAll();
    PM::SetExp(c.exp);
    PM::SetMainRank(c.rank);
    PM::TakeExp(c.amount);
    EXPECT_EQ(PM::Exp(), c.expAfter);
    EXPECT_EQ(PM::MainRank(), c.rankAfter);
    EXPECT_EQ(PM::GetCurMainRankExp(), c.curAfter);
  }
  store->DeleteAll();
  // The sum of kMax - 10 and kMax does not fit an int, so it must be limited before it is stored.
  // The rank then climbs from its default of 1 to the top in a single call.
  PM::SetExp(kMax - 10);
  PM::TakeExp(kMax);
  EXPECT_EQ(PM::Exp(), kMax) << "sums saturate instead of wrapping";
  EXPECT_EQ(PM::MainRank(), PM::kMaxMainRank) << "and the rank stops at the top";
}

TEST_F(PreferencesManagerTest, RankThresholdsAreBoundedAndStoredRanksClamped) {
  EXPECT_EQ(PM::GetTotalMainRankExp(0), 0);
  // The totals follow 25 * n * (n + 1) / 2: for 5 that is 25 * 15 = 375, and for 2 it is 75.
  // Negative ranks count as 0.
  EXPECT_EQ(PM::GetTotalMainRankExp(5), 375);
  EXPECT_EQ(PM::GetTotalMainRankExp(2), 75);
  EXPECT_EQ(PM::GetTotalMainRankExp(-4), 0);
  // This is 25 * 13106 * 13107 / 2, the last total that fits an int: the next step of 327675 would
  // pass 2147483647. Larger ranks are held at this value.
  EXPECT_EQ(PM::GetTotalMainRankExp(PM::kMaxMainRank), 2147254275);
  EXPECT_EQ(PM::GetTotalMainRankExp(std::numeric_limits<int>::max()), 2147254275);
  EXPECT_EQ(PM::GetMainRankExpInterval(4), 100);
  EXPECT_EQ(PM::GetIngameRankExp(1), 50);
  // Ranks written straight to the store can lie outside the valid range. The getter limits them to
  // 1 up to kMaxMainRank, so code that builds on it needs no check of its own.
  for (int stored : {0, -7, std::numeric_limits<int>::max()}) {
    Prefs::SetInt("MainRank", stored);
    EXPECT_GE(PM::MainRank(), 1);
    EXPECT_LE(PM::MainRank(), PM::kMaxMainRank);
    PM::GetCurMainRankExp();  // never indexes below 0 or past the ladder
  }
}

TEST_F(PreferencesManagerTest, UsedNamesAreUsedUpThenRefilled) {
  // The first count belongs to the NameMake list, the second to the NameGenerated list. Indices
  // run from 0 to count - 1, here 0 to 2.
  PM::SetNameCounts(3, 0);
  Prefs::SetString("UsedNameMake", "2,0");
  EXPECT_EQ(PM::UnusedNameMake(), (std::vector<int>{1}));
  PM::AddUsedNameMake(1);
  EXPECT_EQ(Prefs::GetString("UsedNameMake", "?"), "2,0,1");
  // This getter also writes. Once 2, 0 and 1 are all used, it empties the stored list and offers
  // every index again, so calling it at the end of a round starts the next one.
  EXPECT_EQ(PM::UnusedNameMake(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Prefs::GetString("UsedNameMake", "?"), "");
  // After the refill the record starts afresh, so adding 2 stores just "2" and leaves 0 and 1.
  PM::AddUsedNameMake(2);
  EXPECT_EQ(Prefs::GetString("UsedNameMake", "?"), "2");
  EXPECT_EQ(PM::UnusedNameMake(), (std::vector<int>{0, 1}));
}

TEST_F(PreferencesManagerTest, UsedNameListsSkipBadPiecesAndAListOfNoNamesKeepsItsKey) {
  EXPECT_EQ(PM::StringToIntList(""), (std::vector<int>{}));
  // Pieces that are empty, not a number or too large for an int are dropped and the rest keep
  // their order. Negative numbers such as -2 are kept, since range is not the parser's concern.
  EXPECT_EQ(PM::StringToIntList("3,x,,0,99999999999,-2,4,"), (std::vector<int>{3, 0, -2, 4}));
  Prefs::SetString("UsedNameGenerated", "1,1,4");
  // With no names there is nothing left to offer, which looks like a list that is used up. It must
  // not trigger the refill, as that would wipe the record; the getter is called twice to show that
  // repeating it changes nothing.
  PM::SetNameCounts(0, 0);
  EXPECT_TRUE(PM::UnusedNameGenerated().empty());
  EXPECT_TRUE(PM::UnusedNameGenerated().empty());
  EXPECT_EQ(Prefs::GetString("UsedNameGenerated", "?"), "1,1,4") << "the name generator's record stays";
  PM::SetNameCounts(0, 3);
  // Of the stored 1, 1 and 4, the first 1 removes index 1. The second 1 and the 4 match nothing in
  // 0 to 2, so they take no other index away.
  EXPECT_EQ(PM::UnusedNameGenerated(), (std::vector<int>{0, 2})) << "each stored occurrence uses one index";
}

TEST_F(PreferencesManagerTest, CharacterRecordsUseTheIdInTheirKey) {
  // The id is appended to the key prefix, so 12 uses "CharacterState12". An absent record reads as
  // Lock.
  EXPECT_EQ(PM::GetCharacterState(12), CharacterState::Lock);
  PM::SetCharacterState(12, CharacterState::Unlock);
  EXPECT_EQ(Prefs::GetInt("CharacterState12", -1), 2);
  EXPECT_EQ(PM::GetCharacterState(12), CharacterState::Unlock);
  // 9 matches no state, so it is read as Lock and not cast into an undefined enum value.
  Prefs::SetInt("CharacterState3", 9);
  EXPECT_EQ(PM::GetCharacterState(3), CharacterState::Lock) << "a value that is no state";
  PM::SetShowAdNum(4, 6);
  EXPECT_EQ(Prefs::GetInt("ShowAdNum4", -1), 6);
  // Character 4 has a count of 6, yet 5 still reads 0: each id has its own record.
  EXPECT_EQ(PM::GetShowAdNum(5), 0);
  PM::SetProperty("Coins", 40);
  EXPECT_EQ(PM::GetProperty("Coins", 0), 40);
  // The caller passes the default for properties, and "Gems" was never written, so 3 comes back.
  EXPECT_EQ(PM::GetProperty("Gems", 3), 3);
}

}  // namespace
}  // namespace framework
