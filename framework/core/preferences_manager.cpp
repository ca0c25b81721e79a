/*
 * Reads and writes the player's saved values as typed getters and setters over the Prefs key-value
 * store, and builds day counting, a rank ladder and house-ad dates on them. Dates are kept as one
 * integer per part; a year, month or day never stored takes the release date's. The day checks
 * compare the clock with the recorded last access, so they have to be asked before
 * UpdateLastAccess() moves it. Experience is one running total, from which TakeExp() raises the
 * rank by the thresholds that GetTotalMainRankExp() sums up.
 */
#include "framework/core/preferences_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"

namespace framework {

namespace {

using engine::Prefs;

// The default goes through the same test as 1 or 0, so both rules give it back unchanged. They
// differ for other numbers: a stored 2 is true under NonZero and false under ExactlyOne.
bool ReadBool(std::string_view key, bool def, BoolRule rule) {
  const int v = Prefs::GetInt(key, def ? 1 : 0);
  return rule == BoolRule::ExactlyOne ? v == 1 : v != 0;
}
void WriteBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

// Brings results worked out in 64 bits back to int without wrapping: 2147483650 becomes
// 2147483647.
int ClampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Wiring made when the framework registers, not run state: it stays from run to run.
engine::DateTime (*releaseDateSource)() = nullptr;  // process-wide: set once by the registration
// A run without a source says so once.
engine::RunStatic<bool> noSourceReported{false};

engine::DateTime Release() {
  // Called anew for each request, not cached; the date getters evaluate it for their default even
  // when the key is stored.
  if (releaseDateSource) return releaseDateSource();
  if (!std::exchange(*noSourceReported, true))
    engine::Log::Error("no release date source (framework/publishing is not registered): stored dates default to {}",
                       engine::FormatDateTime(PreferencesManager::kFallbackReleaseDate, "yyyy-MM-dd"));
  return PreferencesManager::kFallbackReleaseDate;
}

struct DatedKeys {
  const char* year;
  const char* month;
  const char* day;
  const char* hour;
};
constexpr DatedKeys kPopupKeys{"HouseAdPopupYear", "HouseAdPopupMonth", "HouseAdPopupDay", "HouseAdPopupHour"};
constexpr DatedKeys kNativeKeys{"HouseAdNativeYear", "HouseAdNativeMonth", "HouseAdNativeDay", "HouseAdNativeHour"};

int DatedPart(const char* key, int releasePart) { return Prefs::GetInt(key, releasePart); }

// Missing parts are filled one by one from the release date, so a partly written store can mix the
// two: a stored month of 2 with a release day of 30 forms no date, and the whole release date is
// returned.
engine::DateTime ReadDated(const DatedKeys& keys) {
  const engine::DateTime release = Release();
  // Parts that form no date (a damaged store) read as absent.
  if (std::optional<engine::DateTime> stored =
          engine::DateTime::Make(DatedPart(keys.year, release.year), DatedPart(keys.month, release.month),
                                 DatedPart(keys.day, release.day), DatedPart(keys.hour, release.hour)))
    return *stored;
  engine::Log::Warn("stored date {}/{}/{}/{} is no date: reading the release date instead", keys.year, keys.month,
                    keys.day, keys.hour);
  return {release.year, release.month, release.day, release.hour, 0, 0};
}

void WriteDated(const DatedKeys& keys, const engine::DateTime& date) {
  Prefs::SetInt(keys.year, date.year);
  Prefs::SetInt(keys.month, date.month);
  Prefs::SetInt(keys.day, date.day);
  Prefs::SetInt(keys.hour, date.hour);
}

std::string CharacterKey(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

}  // namespace

PreferencesManager* PreferencesManager::Instance() { return LiveInstance(instance_); }

void PreferencesManager::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  // FirstAccess() reads true until a manager first wakes on this store; code that has to know of a
  // first start must ask before this line runs.
  if (FirstAccess()) SetFirstAccess(false);
}

// [plain values]
bool PreferencesManager::FirstAccess() { return ReadBool("FirstAccess", true, BoolRule::NonZero); }
void PreferencesManager::SetFirstAccess(bool v) { WriteBool("FirstAccess", v); }
std::string PreferencesManager::Name() { return Prefs::GetString("Name", "Player"); }
void PreferencesManager::SetName(std::string_view v) { Prefs::SetString("Name", v); }
std::string PreferencesManager::CountryName() { return Prefs::GetString("CountryName", ""); }
void PreferencesManager::SetCountryName(std::string_view v) { Prefs::SetString("CountryName", v); }
std::string PreferencesManager::UsedNameMake() { return Prefs::GetString("UsedNameMake", ""); }
void PreferencesManager::SetUsedNameMake(std::string_view v) { Prefs::SetString("UsedNameMake", v); }
std::string PreferencesManager::UsedNameGenerated() { return Prefs::GetString("UsedNameGenerated", ""); }
void PreferencesManager::SetUsedNameGenerated(std::string_view v) { Prefs::SetString("UsedNameGenerated", v); }
// The key's spelling belongs to the saved data: under another spelling the player's choice would
// read as 0.
int PreferencesManager::SelectedCharacter() { return Prefs::GetInt("SelectedCharecter", 0); }
void PreferencesManager::SetSelectedCharacter(int v) { Prefs::SetInt("SelectedCharecter", v); }
int PreferencesManager::BestScore() { return Prefs::GetInt("BestScore", 0); }
void PreferencesManager::SetBestScore(int v) { Prefs::SetInt("BestScore", v); }
int PreferencesManager::Exp() { return Prefs::GetInt("Exp", 0); }
void PreferencesManager::SetExp(int v) { Prefs::SetInt("Exp", v); }
// Clamped on reading because SetMainRank() stores whatever it is given; the ladder code relies on
// 1 to kMaxMainRank.
int PreferencesManager::MainRank() { return std::clamp(Prefs::GetInt("MainRank", 1), 1, kMaxMainRank); }
void PreferencesManager::SetMainRank(int v) { Prefs::SetInt("MainRank", v); }
bool PreferencesManager::FinishTutorial() { return ReadBool("FinishTutorial", false, BoolRule::NonZero); }
void PreferencesManager::SetFinishTutorial(bool v) { WriteBool("FinishTutorial", v); }
int PreferencesManager::AccessDayNum() { return Prefs::GetInt("AccessDayNum", 0); }
void PreferencesManager::SetAccessDayNum(int v) { Prefs::SetInt("AccessDayNum", v); }
// Defaults to 1 while AccessDayNum() defaults to 0: on a first start GameManager::CheckNextDay()
// sets the row to 1 outright but adds 1 to the day count.
int PreferencesManager::AccessDayInRowNum() { return Prefs::GetInt("AccessDayInRowNum", 1); }
void PreferencesManager::SetAccessDayInRowNum(int v) { Prefs::SetInt("AccessDayInRowNum", v); }
// With nothing stored, year, month and day come from the release date and hour and minute are 0,
// so the last access reads as the release day at midnight.
int PreferencesManager::LastAccessYear() { return Prefs::GetInt("LastAccessYear", Release().year); }
void PreferencesManager::SetLastAccessYear(int v) { Prefs::SetInt("LastAccessYear", v); }
int PreferencesManager::LastAccessMonth() { return Prefs::GetInt("LastAccessMonth", Release().month); }
void PreferencesManager::SetLastAccessMonth(int v) { Prefs::SetInt("LastAccessMonth", v); }
int PreferencesManager::LastAccessDay() { return Prefs::GetInt("LastAccessDay", Release().day); }
void PreferencesManager::SetLastAccessDay(int v) { Prefs::SetInt("LastAccessDay", v); }
int PreferencesManager::LastAccessHour() { return Prefs::GetInt("LastAccessHour", 0); }
void PreferencesManager::SetLastAccessHour(int v) { Prefs::SetInt("LastAccessHour", v); }
int PreferencesManager::LastAccessMinute() { return Prefs::GetInt("LastAccessMinute", 0); }
void PreferencesManager::SetLastAccessMinute(int v) { Prefs::SetInt("LastAccessMinute", v); }
bool PreferencesManager::SoundState() { return ReadBool("SoundState", true, BoolRule::ExactlyOne); }
void PreferencesManager::SetSoundState(bool v) { WriteBool("SoundState", v); }
// Three states: no value until the player has answered, true for a stored 1, false for any other
// stored number. HasKey() keeps a refusal apart from no answer; GetInt() alone would give 0 for
// both.
std::optional<bool> PreferencesManager::PrivacyConsent() {
  if (!Prefs::HasKey("Consent")) return std::nullopt;
  return Prefs::GetInt("Consent", 0) == 1;
}
void PreferencesManager::SetPrivacyConsent(bool granted) { WriteBool("Consent", granted); }
std::string PreferencesManager::Language() { return Prefs::GetString("Language"); }
void PreferencesManager::SetLanguage(std::string_view code) { Prefs::SetString("Language", code); }
bool PreferencesManager::PlayedTodayGame() { return ReadBool("PlayedTodayGame", false, BoolRule::NonZero); }
void PreferencesManager::SetPlayedTodayGame(bool v) { WriteBool("PlayedTodayGame", v); }
bool PreferencesManager::RateApp() { return ReadBool("RateApp", false, BoolRule::NonZero); }
void PreferencesManager::SetRateApp(bool v) { WriteBool("RateApp", v); }
bool PreferencesManager::TodayRateApp() { return ReadBool("TodayRateApp", false, BoolRule::NonZero); }
void PreferencesManager::SetTodayRateApp(bool v) { WriteBool("TodayRateApp", v); }
bool PreferencesManager::Social() { return ReadBool("Social", false, BoolRule::NonZero); }
void PreferencesManager::SetSocial(bool v) { WriteBool("Social", v); }
bool PreferencesManager::HouseAdPopupState() { return ReadBool("HouseAdPopupState", true, BoolRule::ExactlyOne); }
void PreferencesManager::SetHouseAdPopupState(bool v) { WriteBool("HouseAdPopupState", v); }
int PreferencesManager::LastUpdateHouseAdPopupYear() { return DatedPart(kPopupKeys.year, Release().year); }
int PreferencesManager::LastUpdateHouseAdPopupMonth() { return DatedPart(kPopupKeys.month, Release().month); }
int PreferencesManager::LastUpdateHouseAdPopupDay() { return DatedPart(kPopupKeys.day, Release().day); }
int PreferencesManager::LastUpdateHouseAdPopupHour() { return DatedPart(kPopupKeys.hour, Release().hour); }
int PreferencesManager::LastUpdateHouseAdNativeYear() { return DatedPart(kNativeKeys.year, Release().year); }
int PreferencesManager::LastUpdateHouseAdNativeMonth() { return DatedPart(kNativeKeys.month, Release().month); }
int PreferencesManager::LastUpdateHouseAdNativeDay() { return DatedPart(kNativeKeys.day, Release().day); }
int PreferencesManager::LastUpdateHouseAdNativeHour() { return DatedPart(kNativeKeys.hour, Release().hour); }
int PreferencesManager::NativeIndex() { return Prefs::GetInt("NativeIndex", 0); }
void PreferencesManager::SetNativeIndex(int v) { Prefs::SetInt("NativeIndex", v); }
int PreferencesManager::NativeShowNum() { return Prefs::GetInt("NativeShowNum", 0); }
void PreferencesManager::SetNativeShowNum(int v) { Prefs::SetInt("NativeShowNum", v); }
bool PreferencesManager::NativeClicked() { return ReadBool("NativeClicked", false, BoolRule::NonZero); }
void PreferencesManager::SetNativeClicked(bool v) { WriteBool("NativeClicked", v); }

// The key is used as given in the same store, so "BestScore" here reaches the value that
// BestScore() reads.
int PreferencesManager::GetProperty(std::string_view key, int def) { return Prefs::GetInt(key, def); }
void PreferencesManager::SetProperty(std::string_view key, int value) { Prefs::SetInt(key, value); }

// [per character]
CharacterState PreferencesManager::GetCharacterState(int id) {
  const int v = Prefs::GetInt(CharacterKey("CharacterState", id), 0);
  // A number outside 0 to Played, such as -1, reads as Lock; so would a state added after Played
  // until this bound is moved.
  return v >= 0 && v <= static_cast<int>(CharacterState::Played) ? static_cast<CharacterState>(v)
                                                                  : CharacterState::Lock;
}
void PreferencesManager::SetCharacterState(int id, CharacterState state) {
  Prefs::SetInt(CharacterKey("CharacterState", id), static_cast<int>(state));
}
int PreferencesManager::GetShowAdNum(int characterId) { return Prefs::GetInt(CharacterKey("ShowAdNum", characterId), 0); }
void PreferencesManager::SetShowAdNum(int characterId, int value) {
  Prefs::SetInt(CharacterKey("ShowAdNum", characterId), value);
}

// [last access and day changes]
engine::DateTime PreferencesManager::LastAccessDateTime() {
  if (std::optional<engine::DateTime> stored = engine::DateTime::Make(LastAccessYear(), LastAccessMonth(),
                                                                     LastAccessDay(), LastAccessHour(), LastAccessMinute()))
    return *stored;
  engine::Log::Warn("the stored last access {}-{}-{} {}:{} is no date: reading the release date instead",
                    LastAccessYear(), LastAccessMonth(), LastAccessDay(), LastAccessHour(), LastAccessMinute());
  return Release().Date();
}

void PreferencesManager::UpdateLastAccess() {
  // One clock reading serves all five parts; a reading for each could straddle midnight and pair
  // the old day with hour 0.
  const engine::DateTime now = RunServices::LocalNow();
  SetLastAccessYear(now.year);
  SetLastAccessMonth(now.month);
  SetLastAccessDay(now.day);
  SetLastAccessHour(now.hour);
  SetLastAccessMinute(now.minute);
}

bool PreferencesManager::HasRecordedAccess() { return Prefs::HasKey("LastAccessYear"); }

// Compares the start of today with the full last access. After an access on 9 May at 18:30, a
// check at 20:00 that day gives false, as 9 May 00:00 is earlier, and one on 10 May at 00:05 gives
// true. A clock set back gives false until its date passes the recorded one.
bool PreferencesManager::CheckAfterDayAccess() {
  // The first start is a day of use whatever the date: the release date standing in for a last
  // access that never was is no access made on that day.
  return !HasRecordedAccess() || RunServices::LocalNow().Date() > LastAccessDateTime();
}

// 9 May 23:50 to 10 May 00:10 is one day and gives true; 9 May to 12 May is three and gives false,
// on which GameManager::CheckNextDay() starts the row again at 1.
bool PreferencesManager::CheckVeryNextDayAccess() {
  // Calendar days, not a 24-hour window: a day of a clock change has 23 or 25 hours. A first start
  // continues no row, so it is day 1 of 1 even on the day after the release.
  return HasRecordedAccess() && CheckAfterDayAccess() &&
         RunServices::LocalNow().DaysSince(LastAccessDateTime()) == 1;
}

// Not written to the store: GameManager::Awake() works it out at each start from the last access
// as it stood then.
std::chrono::seconds PreferencesManager::OfflineTime() { return offlineTime_; }
void PreferencesManager::SetOfflineTime(std::chrono::seconds span) { offlineTime_ = span; }

// [rank ladder]
int PreferencesManager::GetTotalMainRankExp(int rank) {
  rank = std::clamp(rank, 0, kMaxMainRank);
  if (mainRankExpSumList_->empty()) mainRankExpSumList_->push_back(0);
  // Entry r is the total experience that completes rank r, kept once worked out. Each step adds
  // expInterval times the new index, so the list grows from 0 to 1, 3 and 6 times expInterval. The
  // sums are 64-bit, but the cast below needs the top rank's total to fit an int.
  while (mainRankExpSumList_->size() < static_cast<size_t>(rank) + 1) {
    const int64_t j = static_cast<int64_t>(mainRankExpSumList_->size());
    mainRankExpSumList_->push_back(mainRankExpSumList_->back() + expInterval * j);
  }
  return static_cast<int>(mainRankExpSumList_[static_cast<size_t>(rank)]);
}

// The width of one rank: the step from the total of the rank below to its own.
int PreferencesManager::GetMainRankExpInterval(int rank) { return ClampToInt(int64_t{expInterval} * rank); }

void PreferencesManager::TakeExp(int amount) {
  // From rank 1 with no experience, a gain of 3 * expInterval reaches the totals of rank 1 (one
  // interval) and rank 2 (three) but not of rank 3 (six), so the player ends at rank 3. A negative
  // amount lowers the experience, never the rank.
  const int total = ClampToInt(int64_t{Exp()} + amount);
  // Bounded by the top rank, whose threshold the stored experience can just hold.
  for (int rank = MainRank(); rank < kMaxMainRank && total >= GetTotalMainRankExp(rank); ++rank)
    SetMainRank(rank + 1);
  SetExp(total);
}

int PreferencesManager::GetCurMainRankExp() {
  // At rank 3 with four intervals of experience this gives one, since rank 2 ended at three. At
  // rank 1 the total of rank 0 is taken off, which is 0.
  return ClampToInt(int64_t{Exp()} - GetTotalMainRankExp(MainRank() - 1));
}

// Place 1 earns 50, place 2 earns 45 and place 11 earns 0.
int PreferencesManager::GetIngameRankExp(int place) { return ClampToInt(55 - int64_t{5} * place); }

// [used names]
const std::vector<int>& PreferencesManager::UnusedNameMake() { return unusedNameMake_->Unused(nameCountMake_); }
// The list is handed the name count in force at this call, so SetNameCounts() belongs before the
// first use.
const std::vector<int>& PreferencesManager::UnusedNameGenerated() {
  return unusedNameGenerated_->Unused(nameCountGenerated_);
}
void PreferencesManager::AddUsedNameMake(int index) { unusedNameMake_->AddUsed(index, nameCountMake_); }
void PreferencesManager::AddUsedNameGenerated(int index) {
  unusedNameGenerated_->AddUsed(index, nameCountGenerated_);
}
std::vector<int> PreferencesManager::StringToIntList(std::string_view text) { return UsedNameList::Parse(text); }
void PreferencesManager::SetNameCounts(int makeCount, int generatedCount) {
  nameCountMake_ = std::max(makeCount, 0);
  nameCountGenerated_ = std::max(generatedCount, 0);
}

// [house-ad dates]
engine::DateTime PreferencesManager::LastUpdateHouseAdPopup() { return ReadDated(kPopupKeys); }
void PreferencesManager::UpdateLastHouseAdPopupDate(const engine::DateTime& date) { WriteDated(kPopupKeys, date); }
engine::DateTime PreferencesManager::LastUpdateHouseAdNative() { return ReadDated(kNativeKeys); }
void PreferencesManager::UpdateLastHouseAdNativeDate(const engine::DateTime& date) { WriteDated(kNativeKeys, date); }

// Takes effect at the next request for the release date; null brings the fallback date back.
void PreferencesManager::SetReleaseDateSource(engine::DateTime (*source)()) { releaseDateSource = source; }

}  // namespace framework
