#pragma once
// The language the game speaks and its texts: one packaged text table a language ("Data/texts_<code>",
// see text_table.h), English the fallback of every other. The language is the player's choice
// ("Language", stored only when the player chooses), else the one of the device's locale, else
// English. A text missing from the language's table shows in English (one warning naming the key
// and the table); a text whose placeholders differ from the English one's shows in English too; a
// table that does not parse is reported once and English is used; a key that no table has shows
// as itself. Labels that name their text by key (engine::Text's `key`) take it through the UI
// system's catalog, which the manager fills when it wakes and again at every change of language.
// Operations are class-level and work also before a manager exists (texts load on first use).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/component.h"

namespace framework {

struct LanguageInfo {
  std::string_view code;  ///< "pt-BR"; the table is "texts_" + code
  std::string_view name;  ///< in the language itself ("Português (Brasil)")
};

class LocalizationManager final : public engine::Component {
 public:
  static constexpr std::string_view kFallbackLanguage = "en";
  /// Where the tables live: "texts_" + the language's code, under "Data/".
  static constexpr std::string_view kTablePrefix = "texts_";

  /// The languages with a table, English first.
  static std::span<const LanguageInfo> Languages();
  /// The language of a device locale's two-letter language code ("pt" of pt_PT or pt_BR; capitals
  /// too): one of Languages(), English for any other.
  static std::string_view LanguageForLocale(std::string_view language);

  static LocalizationManager* Instance();
  /// The language the game speaks now (its code).
  static std::string_view Language();
  /// The player's choice: stored, and every text shows in it at once. An unknown code is refused
  /// with a warning.
  static void SetLanguage(std::string_view code);
  /// The text of `key` in the language, as the rules above say.
  static std::string Text(std::string_view key);
  /// The text of `key` with its placeholders filled: {0} by the first value, {1} by the second.
  template <typename... Values>
  static std::string Format(std::string_view key, const Values&... values) {
    return FormatValues(key, {ToText(values)...});
  }
  static std::string FormatValues(std::string_view key, const std::vector<std::string>& values);
  /// Raised after the language changed (the catalog's labels have their new texts by then).
  static engine::Action<>& Changed();

  void Awake() override;

 private:
  static std::string ToText(const std::string& value) { return value; }
  static std::string ToText(std::string_view value) { return std::string(value); }
  static std::string ToText(const char* value) { return value; }
  static std::string ToText(int value) { return std::to_string(value); }
  static std::string ToText(long long value) { return std::to_string(value); }
};

}  // namespace framework
