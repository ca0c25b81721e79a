/*
 * The manager that claims the shared slot loads the lists and flags at wake; the static functions
 * then draw from them, and only the flag look-up needs a live manager. Used names are tracked as
 * list indices by PreferencesManager, so it has to be told the list sizes after each load. Every
 * random choice takes numbers from one source, so adding or reordering a draw changes all later
 * results for the same seed.
 */
#include "framework/world/io_game_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/random_source.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"

namespace framework {

namespace {

// Base letters of U+00C0..U+017F, '-' where the letter has no accent to drop (Æ, Ø, Ł, ß...).
constexpr std::string_view kLatinBase =
    "AAAAAA-CEEEEIIII-NOOOOO--UUUUY--aaaaaa-ceeeeiiii-nooooo--uuuuy-y"
    "AaAaAaCcCcCcCcDd--EeEeEeEeEeGgGgGgGgHh--IiIiIiIiI---JjKk-LlLlLl----NnNnNn---"
    "OoOoOo--RrRrRrSsSsSsSsTtTt--UuUuUuUuUuUuWwYyYZzZzZz-";
// The table is indexed by code minus 0xC0, so one character too few would shift all later letters.
// For example é, U+00E9, is index 41 and gives 'e'.
static_assert(kLatinBase.size() == 0x180 - 0xC0);

// The run's seeded source, so every pick follows --seed; tests and tools without a run get their own.
engine::RandomSource& Random() {
  // Static, so that draws move along one sequence; a new source in each call would repeat its
  // first number.
  static engine::RandomSource fallback(1);
  engine::PlatformServices* platform = RunServices::Platform();
  return platform ? platform->random : fallback;
}

// The upper bound is exclusive, so this gives 0 to 99 and a test such as r < 30 holds in 30 cases
// of 100.
int Percent() { return Random().Range(0, 100); }

std::optional<std::string> PickFrom(const std::vector<std::string>& list) {
  // An empty list has no valid index to draw, and the empty result lets the caller try another
  // list.
  if (list.empty()) return std::nullopt;
  return list[static_cast<size_t>(Random().Range(0, static_cast<int>(list.size())))];
}

std::string Digits(int count) {
  std::string out;
  // Digits are drawn one by one, so leading zeros are kept, as in "07".
  for (int i = 0; i < count; ++i) out += static_cast<char>('0' + Random().Range(0, 10));
  return out;
}

/// Lines of `text` with CRLF read as LF.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // Text ending in a line feed yields one more, empty line: "a\r\nb\n" gives "a", "b" and "". Both
  // parsers drop it.
  while (true) {
    const size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  return lines;
}

/// The first `count` characters of UTF-8 `text` (never half a character).
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t bytes = 0;
  // Each turn takes one lead byte and then its continuation bytes, those of the form 10xxxxxx.
  // "Zoé1" cut to 3 characters keeps 4 bytes, because é takes two.
  for (size_t chars = 0; bytes < text.size() && chars < count; ++chars) {
    ++bytes;
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return text.substr(0, bytes);
}

std::vector<std::string> LoadList(const std::string& resource, std::vector<std::string> (*parse)(std::string_view),
                                  std::string_view owner) {
  // A list without a resource name is a valid setup and gives no warning, unlike one that fails to
  // load.
  if (resource.empty()) return {};
  engine::PlatformServices* platform = RunServices::Platform();
  if (!platform) {
    engine::Log::Warn("IoGameManager on '{}': no packaged assets to read '{}' from", owner, resource);
    return {};
  }
  const engine::TextResource text = platform->assets.LoadText(resource);
  if (text.status != engine::TextResourceStatus::Ok) {
    engine::Log::Warn("IoGameManager on '{}': the list '{}' could not be read; it stays empty", owner, resource);
    return {};
  }
  return parse(text.text);
}

// A name from the list of `count` names through its unused indices, which are marked used.
std::optional<std::string> TakeUnused(const std::vector<std::string>& names, const std::vector<int>& unused,
                                      void (*markUsed)(int)) {
  if (names.empty() || unused.empty()) return std::nullopt;
  const int index = unused[static_cast<size_t>(Random().Range(0, static_cast<int>(unused.size())))];
  // The index was copied out first, because marking it may change the very list that `unused`
  // refers to. Each index must be below the size of `names`; nothing here checks it.
  markUsed(index);
  return names[static_cast<size_t>(index)];
}

}  // namespace

IoGameManager* IoGameManager::Instance() { return LiveInstance(instance_); }

void IoGameManager::Awake() {
  // A manager that does not get the slot stops here and leaves the shared lists as they are.
  if (!ClaimInstance(instance_, *this)) return;
  CountryNames = LoadList(CountryNamesFile, &ParseCountryList, Name());
  CountryNamesHigh = LoadList(CountryNamesHighFile, &ParseCountryList, Name());
  EnglishNamesMake = LoadList(EnglishNamesMakeFile, &ParseNameList, Name());
  EnglishNamesGenerated = LoadList(EnglishNamesGeneratedFile, &ParseNameList, Name());
  // The list is shared between managers, so without clearing it a later wake would add its
  // countries a second time. The comparison is exact: A, B and C with B frequent leaves A and C.
  countryNamesLow_->clear();
  for (const std::string& country : CountryNames)
    if (std::find(CountryNamesHigh->begin(), CountryNamesHigh->end(), country) == CountryNamesHigh->end())
      countryNamesLow_->push_back(country);
  // Both name lists have to be loaded by now, since their sizes set the range of indices that can
  // be handed out.
  PreferencesManager::SetNameCounts(static_cast<int>(EnglishNamesMake->size()),
                                    static_cast<int>(EnglishNamesGenerated->size()));

  flags.clear();
  flagList.clear();
  if (flagAtlas) flags = flagAtlas->Sprites();
  for (const engine::SpritePtr& flag : flags) {
    std::string name = flag->name;
    // The marker is 7 characters long and is cut wherever it occurs, so "Peru(Clone)" is filed
    // under "Peru". Should two sprites end up with the same name, the later one stays in the map.
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    flagList[name] = flag;
  }
}

std::string IoGameManager::GetRandomName() {
  const int r = Percent();
  // Values 0 to 49 end here, 50 to 59 try the Make list first and 60 to 99 the Generated list.
  if (r < 50) return GenerateRandomName();
  // One in ten names comes from the hand-made list; an empty list gives way to the other.
  const bool make = r < 60;
  std::optional<std::string> name =
      make ? TakeUnused(EnglishNamesMake, UnusedNameMake(), &AddUsedNameMake)
           : TakeUnused(EnglishNamesGenerated, UnusedNameGenerated(), &AddUsedNameGenerated);
  if (!name)
    name = make ? TakeUnused(EnglishNamesGenerated, UnusedNameGenerated(), &AddUsedNameGenerated)
                : TakeUnused(EnglishNamesMake, UnusedNameMake(), &AddUsedNameMake);
  if (!name) return GenerateRandomName();
  // One listed name in ten gets an underscore and two digits, three in ten get four digits, and
  // the other six stay plain.
  const int s = Percent();
  if (s < 10)
    *name += "_" + Digits(2);
  else if (s < 40)
    *name += Digits(4);
  // The cut can take part of the suffix: "Alexander_42" has 12 characters and becomes
  // "Alexander_4".
  return FirstCharacters(*name, kMaxNameLength);
}

std::string IoGameManager::GenerateRandomName() {
  std::string name = "Player";
  // Six letters and five random characters make exactly kMaxNameLength, so this name needs no
  // cutting. It is not recorded as used and could come up again.
  for (int i = 0; i < 5; ++i)
    name += Random().Range(0, 2) == 0 ? static_cast<char>('a' + Random().Range(0, 26))
                                      : static_cast<char>('0' + Random().Range(0, 10));
  return name;
}

std::string IoGameManager::GetRandomCountryName() {
  // Below 30 the player's own country is returned, from 30 to 89 a frequent one and from 90 a rare
  // one. An empty own country falls through to the frequent list.
  const int r = Percent();
  if (r < 30) {
    std::string own = PreferencesManager::CountryName();
    if (!own.empty()) return own;
  }
  // Each pick gives way to the next list when its own is empty; the rare countries are the ones
  // the frequent list lacks, drawn from that difference directly.
  std::optional<std::string> pick = r >= 90 ? PickFrom(countryNamesLow_) : std::nullopt;
  if (!pick) pick = PickFrom(CountryNamesHigh);
  if (!pick) pick = PickFrom(CountryNames);
  // With no list to pick from, the player's own country is the last resort, and it may be empty.
  return pick ? *pick : PreferencesManager::CountryName();
}

engine::SpritePtr IoGameManager::GetCountryFlag(std::string_view countryName) {
  const IoGameManager* manager = Instance();
  if (!manager) return nullptr;
  std::string name(countryName);
  const std::string folded = FoldAccents(countryName);
  // These two are looked up in the spelling given here if the names agree once accents are
  // dropped. Any other name is searched exactly as it came, accents included.
  for (std::string_view known : {std::string_view("Reunion"), std::string_view("Cote d\u2019Ivoire")})
    if (folded == FoldAccents(known)) name = known;
  auto it = manager->flagList.find(name);
  return it == manager->flagList.end() ? nullptr : it->second;
}

std::vector<std::string> IoGameManager::ParseCountryList(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view line : Lines(text))
    if (!line.empty()) out.emplace_back(line);
  return out;
}

std::vector<std::string> IoGameManager::ParseNameList(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view line : Lines(text)) {
    // Without a tab, find returns npos and substr takes the whole line; a line that starts with a
    // tab gives an empty name.
    const std::string_view name = line.substr(0, line.find('\t'));
    if (!name.empty()) out.emplace_back(name);
  }
  return out;
}

std::string IoGameManager::FoldAccents(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Only two-byte UTF-8 sequences are decoded, which covers both the table and the combining
    // accents. For é, bytes C3 A9, the parts are 3 << 6 and 0x29, together 0xE9.
    if ((lead & 0xE0) == 0xC0 && i + 1 < text.size()) {
      const unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      if (code >= 0x300 && code < 0x370) {  // a combining accent on the letter before
        i += 2;
        continue;
      }
      if (code >= 0xC0 && code < 0x180 && kLatinBase[code - 0xC0] != '-') {
        out += kLatinBase[code - 0xC0];
        i += 2;
        continue;
      }
    }
    // Everything else is copied byte by byte, so longer sequences and letters marked '-' in the
    // table come through unchanged.
    out += text[i++];
  }
  return out;
}

// These return references to lists that PreferencesManager supplies, so take what is needed before
// marking a name as used.
const std::vector<int>& IoGameManager::UnusedNameMake() { return PreferencesManager::UnusedNameMake(); }
const std::vector<int>& IoGameManager::UnusedNameGenerated() { return PreferencesManager::UnusedNameGenerated(); }
void IoGameManager::AddUsedNameMake(int num) { PreferencesManager::AddUsedNameMake(num); }
void IoGameManager::AddUsedNameGenerated(int num) { PreferencesManager::AddUsedNameGenerated(num); }
std::string IoGameManager::UsedNameMake() { return PreferencesManager::UsedNameMake(); }
void IoGameManager::SetUsedNameMake(std::string_view value) { PreferencesManager::SetUsedNameMake(value); }
std::string IoGameManager::UsedNameGenerated() { return PreferencesManager::UsedNameGenerated(); }
void IoGameManager::SetUsedNameGenerated(std::string_view value) { PreferencesManager::SetUsedNameGenerated(value); }

}  // namespace framework
