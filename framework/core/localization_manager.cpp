/*
 * Picks the language, loads its text table beside the English one and answers text lookups from
 * the two. The class-level calls share one LocalizationState; Loaded() fills it on first use, so a
 * lookup made before a manager wakes still has its tables. Load() is the one place that switches
 * the language, whether the stored choice, the device or SetLanguage() asks for it. A manager is
 * needed only to hand Text() to the UI system's catalog, which FillCatalog() does again after a
 * switch.
 */
#include "framework/core/localization_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/trace.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/ui_system.h"
#include "framework/core/data_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"
#include "framework/core/text_table.h"

namespace framework {

namespace {

// A code serves both as the stored choice and as the end of the table's name: a new entry needs
// its table under Data/, and a changed code turns choices already stored into unknown ones.
constexpr LanguageInfo kLanguages[] = {
    {"en", "English"}, {"es", "Español"}, {"pt-BR", "Português (Brasil)"}, {"de", "Deutsch"}, {"fr", "Français"},
};

struct LocalizationState {
  bool loaded = false;
  std::string language;
  TextTable english;
  // Set after the first try even when the table failed, so a broken English table is read and
  // reported once, not at each switch.
  bool englishLoaded = false;
  /// The language's own table; empty for English and for a table that failed.
  TextTable own;
  // Silences the per-key warnings of Text(): the failed table has already been reported as a
  // whole.
  bool ownFailed = false;
  /// Keys already warned about, so each costs one line a run.
  std::unordered_set<std::string> warned;
  engine::Ref<LocalizationManager> instance;
  engine::Action<> changed;
};

LocalizationState& LocalizationStatics() {
  static engine::RunStatic<LocalizationState> state;
  return *state;
}

std::string TableName(std::string_view code) { return std::string(LocalizationManager::kTablePrefix) + std::string(code); }

bool Known(std::string_view code) {
  return std::any_of(std::begin(kLanguages), std::end(kLanguages),
                     [&](const LanguageInfo& l) { return l.code == code; });
}

// Missing or unparsable: none, after a line that says English is shown instead.
std::optional<TextTable> LoadTable(std::string_view code) {
  const std::string name = TableName(code);
  const std::string text = DataManager::GetStringFromLocalText(name);
  if (text.empty()) {
    engine::Log::Error("text table 'Data/{}' could not be read: the game shows English instead", name);
    return std::nullopt;
  }
  engine::Result<TextTable> parsed = ParseTextTable(text);
  if (parsed.HasError()) {
    engine::Log::Error("text table 'Data/{}' does not parse, {}: the game shows English instead", name, parsed.GetError());
    return std::nullopt;
  }
  return std::move(parsed).Get();
}

// A translation whose placeholders differ from the English text would lose a number or show a
// raw "{1}": the English text is shown for it instead.
void DropMismatchedPlaceholders(LocalizationState& s) {
  // Keys that English lacks stay, as there is nothing to compare them with. erase() returns the
  // next entry, so only the keeping branch steps the iterator.
  for (auto it = s.own.begin(); it != s.own.end();) {
    const auto english = s.english.find(it->first);
    if (english == s.english.end() || TextPlaceholders(english->second) == TextPlaceholders(it->second)) {
      ++it;
      continue;
    }
    engine::Log::Warn("text {} of table 'Data/{}' does not hold the placeholders of the English text: showing "
                      "the English text",
                      engine::Quoted(it->first), TableName(s.language));
    // Text() will now find only the English entry; the mark keeps it from also reporting the key
    // as missing.
    s.warned.insert(it->first);
    it = s.own.erase(it);
  }
}

void Load(std::string_view code, std::string_view source) {
  LocalizationState& s = LocalizationStatics();
  s.language = std::string(code);
  // English comes first because the translation's placeholders are checked against it.
  if (!s.englishLoaded) {
    s.english = LoadTable(LocalizationManager::kFallbackLanguage).value_or(TextTable{});
    s.englishLoaded = true;
  }
  s.own.clear();
  s.ownFailed = false;
  if (code != LocalizationManager::kFallbackLanguage) {
    std::optional<TextTable> own = LoadTable(code);
    s.ownFailed = !own;
    if (own) s.own = std::move(*own);
    DropMismatchedPlaceholders(s);
  }
  s.loaded = true;
  engine::TraceEvent("language").Str("code", code).Str("source", source).Emit();
}

// The player's stored choice, else the device locale's language.
void LoadChosenLanguage() {
  const std::string stored = PreferencesManager::Language();
  if (Known(stored)) return Load(stored, "stored");
  if (!stored.empty())
    engine::Log::Warn("the stored language {} has no text table: following the device's", engine::Quoted(stored));
  const engine::PlatformServices* platform = RunServices::Platform();
  // Nothing is stored here, so a language taken from the device follows the device again at the
  // next start.
  Load(platform ? LocalizationManager::LanguageForLocale(platform->device.language) : LocalizationManager::kFallbackLanguage,
       "device");
}

LocalizationState& Loaded() {
  if (!LocalizationStatics().loaded) LoadChosenLanguage();
  return LocalizationStatics();
}

// Every label with a key of the manager's run shows its text anew.
void FillCatalog() {
  LocalizationManager* manager = LocalizationManager::Instance();
  engine::UISystem* ui = manager ? manager->GetSystem<engine::UISystem>() : nullptr;
  if (!ui) return;
  ui->Texts().SetLookup([](std::string_view key) -> std::optional<std::string> { return LocalizationManager::Text(key); });
}

}  // namespace

std::span<const LanguageInfo> LocalizationManager::Languages() { return kLanguages; }

std::string_view LocalizationManager::LanguageForLocale(std::string_view language) {
  std::string lower(language);
  // The lambda takes unsigned char because tolower() is undefined for the negative values a plain
  // char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Our Portuguese is Brazil's: still nearer to a player in Portugal than English is.
  if (lower == "pt") return "pt-BR";
  for (const LanguageInfo& l : kLanguages)
    if (l.code == lower) return l.code;
  return kFallbackLanguage;
}

LocalizationManager* LocalizationManager::Instance() { return LiveInstance(LocalizationStatics().instance); }

std::string_view LocalizationManager::Language() { return Loaded().language; }

void LocalizationManager::SetLanguage(std::string_view code) {
  if (!Known(code)) {
    engine::Log::Warn("SetLanguage({}): no such language; it stays {}", engine::Quoted(code), Language());
    return;
  }
  // The order matters: listeners of Changed() must find the new tables loaded and the labels
  // already refilled.
  PreferencesManager::SetLanguage(code);
  Load(code, "settings");
  FillCatalog();
  LocalizationStatics().changed.Invoke();
}

std::string LocalizationManager::Text(std::string_view key) {
  LocalizationState& s = Loaded();
  const std::string k(key);
  // In a German game a key that only English has gives the English text and one warning. In an
  // English game the own table is empty, so the second lookup answers, without a warning.
  if (const auto own = s.own.find(k); own != s.own.end()) return own->second;
  if (const auto english = s.english.find(k); english != s.english.end()) {
    if (s.language != kFallbackLanguage && !s.ownFailed && s.warned.insert(k).second)
      engine::Log::Warn("text {} is missing from table 'Data/{}': showing the English text", engine::Quoted(key),
                        TableName(s.language));
    return english->second;
  }
  if (s.warned.insert(k).second)
    engine::Log::Warn("text {} is in no text table ('Data/{}'): showing its key", engine::Quoted(key),
                      TableName(kFallbackLanguage));
  return k;
}

std::string LocalizationManager::FormatValues(std::string_view key, const std::vector<std::string>& values) {
  return FillPlaceholders(Text(key), values);
}

engine::Action<>& LocalizationManager::Changed() { return LocalizationStatics().changed; }

void LocalizationManager::Awake() {
  // A manager that does not get the instance slot leaves here, before it touches the catalog.
  if (!ClaimInstance(LocalizationStatics().instance, *this)) return;
  Loaded();
  FillCatalog();
}

}  // namespace framework
