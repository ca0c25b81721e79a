#pragma once
// The framework's persisted per-device values: a typed facade over the engine's key-value
// preference storage. Every value has a fixed key, type and default (returned while the key has
// never been written); booleans are stored as 1 and 0 and read back either as "not 0" or as
// "exactly 1", fixed per key. Beside plain values: the last access and its day-change tests, the
// experience-and-rank ladder, per-character records, used player names and the house-ad dates.
// Operations are class-level and read or write the storage on every call.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/platform/date_time.h"
#include "framework/core/used_name_list.h"

namespace framework {

/// A character's unlock state, stored as its integer value.
enum class CharacterState { Lock = 0, New = 1, Unlock = 2, Played = 3 };

/// How a stored int reads as a boolean.
enum class BoolRule {
  NonZero,    ///< any value other than 0 is true
  ExactlyOne  ///< only the value 1 is true
};

class PreferencesManager final : public engine::Component {
 public:
  /// Experience between the thresholds of two ranks grows by this much per rank.
  static constexpr int expInterval = 25;
  /// Highest rank: its threshold still fits the stored experience (a 32-bit int).
  static constexpr int kMaxMainRank = 13106;
  /// The release date when the game gives none (no publishing settings, or a release that is no
  /// date); every stored date defaults to the release date, so it must always read as one.
  static constexpr engine::DateTime kFallbackReleaseDate{2000, 1, 1, 0, 0, 0};

  /// Where the release date comes from: the publishing settings (PublishManager::ReleaseDate),
  /// which framework/publishing, a folder above this one, installs when it registers. Without a
  /// source, kFallbackReleaseDate and one error.
  static void SetReleaseDateSource(engine::DateTime (*source)());

  static PreferencesManager* Instance();

  // [plain values]
  static bool FirstAccess();
  static void SetFirstAccess(bool value);
  static std::string Name();
  static void SetName(std::string_view value);
  static std::string CountryName();
  static void SetCountryName(std::string_view value);
  static std::string UsedNameMake();
  static void SetUsedNameMake(std::string_view value);
  static std::string UsedNameGenerated();
  static void SetUsedNameGenerated(std::string_view value);
  static int SelectedCharacter();
  static void SetSelectedCharacter(int value);
  static int BestScore();
  static void SetBestScore(int value);
  static int Exp();
  static void SetExp(int value);
  /// 1..kMaxMainRank: a stored value outside is clamped on reading.
  static int MainRank();
  static void SetMainRank(int value);
  static bool FinishTutorial();
  static void SetFinishTutorial(bool value);
  static int AccessDayNum();
  static void SetAccessDayNum(int value);
  static int AccessDayInRowNum();
  static void SetAccessDayInRowNum(int value);
  static int LastAccessYear();
  static void SetLastAccessYear(int value);
  static int LastAccessMonth();
  static void SetLastAccessMonth(int value);
  static int LastAccessDay();
  static void SetLastAccessDay(int value);
  static int LastAccessHour();
  static void SetLastAccessHour(int value);
  static int LastAccessMinute();
  static void SetLastAccessMinute(int value);
  static bool SoundState();
  static void SetSoundState(bool value);
  static bool PlayedTodayGame();
  static void SetPlayedTodayGame(bool value);
  static bool RateApp();
  static void SetRateApp(bool value);
  static bool TodayRateApp();
  static void SetTodayRateApp(bool value);
  static bool Social();
  static void SetSocial(bool value);
  static bool HouseAdPopupState();
  static void SetHouseAdPopupState(bool value);
  static int LastUpdateHouseAdPopupYear();
  static int LastUpdateHouseAdPopupMonth();
  static int LastUpdateHouseAdPopupDay();
  static int LastUpdateHouseAdPopupHour();
  static int LastUpdateHouseAdNativeYear();
  static int LastUpdateHouseAdNativeMonth();
  static int LastUpdateHouseAdNativeDay();
  static int LastUpdateHouseAdNativeHour();
  static int NativeIndex();
  static void SetNativeIndex(int value);
  static int NativeShowNum();
  static void SetNativeShowNum(int value);
  static bool NativeClicked();
  static void SetNativeClicked(bool value);
  /// The player's answer to the consent question ("Consent": 1 yes, 0 no); none while never
  /// answered. Any other stored value reads as no: a damaged store never grants.
  static std::optional<bool> PrivacyConsent();
  static void SetPrivacyConsent(bool granted);
  /// The language the player chose ("Language", a code such as "de"); empty while the game follows
  /// the device's locale.
  static std::string Language();
  static void SetLanguage(std::string_view code);

  /// Any integer key, with the caller's default.
  static int GetProperty(std::string_view key, int def);
  static void SetProperty(std::string_view key, int value);

  // [per character]
  /// A stored value that is no state reads as Lock.
  static CharacterState GetCharacterState(int id);
  static void SetCharacterState(int id, CharacterState state);
  static int GetShowAdNum(int characterId);
  static void SetShowAdNum(int characterId, int value);

  // [last access and day changes]
  /// The five last-access keys as a date (second 0). Until an access is recorded, and when the
  /// stored parts form no date, the release date at 00:00.
  static engine::DateTime LastAccessDateTime();
  /// Writes the present local date and time to the five last-access keys.
  static void UpdateLastAccess();
  /// True once UpdateLastAccess has stored an access (the first start has been counted).
  static bool HasRecordedAccess();
  /// Today's date is later than the last access's date, or no access is recorded yet.
  static bool CheckAfterDayAccess();
  /// An access is recorded and it was on the calendar day before today.
  static bool CheckVeryNextDayAccess();
  /// Time from the last recorded access to the game manager's start; zero until it is set.
  static std::chrono::seconds OfflineTime();
  static void SetOfflineTime(std::chrono::seconds span);

  // [rank ladder]
  /// Adds experience (negative lowers it) and raises the rank past every threshold reached.
  static void TakeExp(int amount);
  /// Experience needed for rank r: 25 r (r + 1) / 2; r is clamped to 0..kMaxMainRank.
  static int GetTotalMainRankExp(int rank);
  static int GetMainRankExpInterval(int rank);
  /// Experience gathered inside the current rank.
  static int GetCurMainRankExp();
  /// Experience for finishing a match at `place` (1 is first).
  static int GetIngameRankExp(int place);

  // [used names]
  /// Indices of the make name list not used yet; refilled (and the key cleared) once all are used.
  static const std::vector<int>& UnusedNameMake();
  static const std::vector<int>& UnusedNameGenerated();
  static void AddUsedNameMake(int index);
  static void AddUsedNameGenerated(int index);
  /// Decimal integers separated by commas; pieces that are no int are skipped.
  static std::vector<int> StringToIntList(std::string_view text);
  /// Entries of the make and generated name lists (given by the loader of those lists).
  static void SetNameCounts(int makeCount, int generatedCount);

  // [house-ad dates]
  /// The four pop-up keys as a date (minute and second 0); parts that form no date read as absent.
  static engine::DateTime LastUpdateHouseAdPopup();
  /// Stores year, month, day and hour of `date` (minutes are dropped).
  static void UpdateLastHouseAdPopupDate(const engine::DateTime& date);
  static engine::DateTime LastUpdateHouseAdNative();
  static void UpdateLastHouseAdNativeDate(const engine::DateTime& date);

  void Awake() override;

 private:
  static inline engine::RunStatic<engine::Ref<PreferencesManager>> instance_;
  static inline engine::RunStatic<std::chrono::seconds> offlineTime_{0};
  static inline engine::RunStatic<std::vector<int64_t>> mainRankExpSumList_;
  static inline engine::RunStatic<UsedNameList> unusedNameMake_{"UsedNameMake"};
  static inline engine::RunStatic<UsedNameList> unusedNameGenerated_{"UsedNameGenerated"};
  static inline engine::RunStatic<int> nameCountMake_{0};
  static inline engine::RunStatic<int> nameCountGenerated_{0};
};

}  // namespace framework
