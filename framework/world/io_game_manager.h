#pragma once
// Player names and countries for games that fill a room with made-up opponents: names come from
// two lists without repeats until a list is used up (remembered across runs), or are made up as
// "Player" and five random characters; countries come from a list of frequent ones, a full list,
// or the player's own; flags come from an atlas with one sprite per country.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"

namespace framework {

class IoGameManager final : public engine::Component {
 public:
  /// Names are cut to this many characters (after any suffix).
  static constexpr size_t kMaxNameLength = 11;

  // [scene data]
  std::string CountryNamesFile;           ///< text resource, one country a line; default none
  std::string CountryNamesHighFile;       ///< text resource, the countries drawn more often; default none
  std::string EnglishNamesMakeFile;       ///< text resource, a name per line (first tab field); default none
  std::string EnglishNamesGeneratedFile;  ///< text resource, same format; default none
  engine::SpriteAtlasPtr flagAtlas;       ///< one flag sprite per country, named after it; default none

  // [shared lists, filled by the live manager]
  static inline engine::RunStatic<std::vector<std::string>> CountryNames;
  static inline engine::RunStatic<std::vector<std::string>> CountryNamesHigh;
  static inline engine::RunStatic<std::vector<std::string>> EnglishNamesMake;
  static inline engine::RunStatic<std::vector<std::string>> EnglishNamesGenerated;

  // [run-time state]
  std::vector<engine::SpritePtr> flags;
  std::map<std::string, engine::SpritePtr, std::less<>> flagList;

  static IoGameManager* Instance();

  /// A name from one of the lists (with a random suffix sometimes) or a made-up one; at most
  /// kMaxNameLength characters.
  static std::string GetRandomName();
  /// "Player" and five characters, each a random lowercase letter or digit.
  static std::string GenerateRandomName();
  /// The player's stored country, a frequent one, or (one time in ten) one of the others.
  static std::string GetRandomCountryName();
  /// The flag of a country ("Réunion" finds "Reunion"), or null.
  static engine::SpritePtr GetCountryFlag(std::string_view countryName);

  /// Indices of a name list not handed out yet (refilled once all are used).
  static const std::vector<int>& UnusedNameMake();
  static const std::vector<int>& UnusedNameGenerated();
  static void AddUsedNameMake(int num);
  static void AddUsedNameGenerated(int num);
  /// The persisted indices already handed out, "2,0,1".
  static std::string UsedNameMake();
  static void SetUsedNameMake(std::string_view value);
  static std::string UsedNameGenerated();
  static void SetUsedNameGenerated(std::string_view value);

  /// Country list text: one entry a line (CRLF or LF); blank lines are dropped.
  static std::vector<std::string> ParseCountryList(std::string_view text);
  /// Name list text: the first tab-separated field of each line; blank names are dropped.
  static std::vector<std::string> ParseNameList(std::string_view text);
  /// `text` compared as letters without their accents: "Réunion" folds to "Reunion".
  static std::string FoldAccents(std::string_view text);

  void Awake() override;

 private:
  static inline engine::RunStatic<engine::Ref<IoGameManager>> instance_;
  /// CountryNames without CountryNamesHigh, computed when the lists load.
  static inline engine::RunStatic<std::vector<std::string>> countryNamesLow_;
};

}  // namespace framework
