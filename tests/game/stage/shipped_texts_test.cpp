// The shipped text tables (data/Data/texts_<code>.tsv): each parses, holds exactly the English
// table's keys with the English placeholders, and the font draws every character of it; every
// key that the shipped scenes and templates name is in the English table.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_document.h"
#include "engine/core/files.h"
#include "engine/ui/font.h"
#include "framework/core/localization_manager.h"
#include "framework/core/text_table.h"
#include "tests/game/stage/shipped_scene_fixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Reads the table from the source tree on every call. A read failure and a parse failure both come
// back as the error of the one Result, so callers need a single HasError check before Get.
engine::Result<framework::TextTable> Table(std::string_view code) {
  const fs::path file = ShippedData() / "Data" / (std::string(framework::LocalizationManager::kTablePrefix) + std::string(code) + ".tsv");
  engine::FileResult<std::string> text = engine::Files::ReadText(file);
  if (!text.Ok()) return engine::Failure{text.message};
  return framework::ParseTextTable(text.value);
}

// The code points of valid UTF-8 (the tables' loader takes nothing else).
std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of continuation bytes, and the mask on the next line strips
    // its length bits. For C3 A9, extra is 1 and the mask 0x1F, which leaves 3; (3 << 6) | 0x29 is
    // then U+00E9.
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    // The bound on i + k keeps a sequence cut short at the end of the text from reading past it.
    for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Every "key" of a Text component in the scene data below `value`.
void CollectKeys(engine::DataValue value, const std::string& where, std::vector<std::pair<std::string, std::string>>& out) {
  // Walks the tree depth first. `where` is passed down unchanged, so each key carries the label of
  // its file, and a key named twice is listed twice.
  if (value.IsArray()) {
    for (size_t i = 0; i < value.Size(); ++i) CollectKeys(value.At(i), where, out);
  } else if (value.IsObject()) {
    // A match does not end the descent: the members of a Text object are walked as well, so
    // objects nested in it are still found.
    if (const engine::DataValue type = value.Find("type"); type.IsString() && type.AsString() == "Text")
      if (const engine::DataValue key = value.Find("key"); key.IsString()) out.emplace_back(key.AsString(), where);
    value.ForEachMember([&](std::string_view, engine::DataValue member) { CollectKeys(member, where, out); });
  }
}

TEST(ShippedTexts, EveryTableParsesAndHoldsTheEnglishKeysWithTheirPlaceholders) {
  const engine::Result<framework::TextTable> englishTable = Table(framework::LocalizationManager::kFallbackLanguage);
  ASSERT_FALSE(englishTable.HasError()) << englishTable.GetError();
  const framework::TextTable& english = englishTable.Get();
  ASSERT_FALSE(english.empty());
  for (const framework::LanguageInfo& language : framework::LocalizationManager::Languages()) {
    SCOPED_TRACE(std::string(language.code));
    const engine::Result<framework::TextTable> parsed = Table(language.code);
    // A table that fails to load ends the whole test here, while key and placeholder mismatches
    // below are gathered across languages.
    ASSERT_FALSE(parsed.HasError()) << parsed.GetError();
    const framework::TextTable& table = parsed.Get();
    for (const auto& [key, text] : english) {
      // The missing key is reported and skipped, because own->second may not be read when the
      // search found nothing.
      const auto own = table.find(key);
      if (own == table.end()) {
        ADD_FAILURE() << "no text for " << key;
        continue;
      }
      EXPECT_EQ(framework::TextPlaceholders(own->second), framework::TextPlaceholders(text)) << key << ": " << own->second;
    }
    // The loop above finds keys that the language lacks; this one finds keys that only the
    // language has. Together they make the two key sets equal.
    for (const auto& [key, text] : table) EXPECT_TRUE(english.contains(key)) << key << " is not English's";
  }
}

TEST(ShippedTexts, FrenchPunctuationKeepsToTheLineOfItsWord) {
  // French sets a space before ! ? : ; and a wrap there would start a line with the sign alone.
  const engine::Result<framework::TextTable> french = Table("fr");
  ASSERT_FALSE(french.HasError()) << french.GetError();
  // The search is for the plain space (0x20) directly before the sign. A no-break space is encoded
  // as C2 A0 in UTF-8, so it does not match and the text passes.
  for (const auto& [key, text] : french.Get())
    for (const char sign : {'!', '?', ':', ';'})
      EXPECT_EQ(text.find(std::string(" ") + sign), std::string::npos) << key << ": \"" << text << "\" wants a no-break space";
}

TEST(ShippedTexts, TheFontDrawsEveryCharacterOfEveryTable) {
  auto font = engine::Font::LoadFile((ShippedData() / "fonts/DejaVuSans.ttf").string()).Get();
  ASSERT_NE(font, nullptr);
  for (const framework::LanguageInfo& language : framework::LocalizationManager::Languages()) {
    // Collected afresh for each language. The set keeps a character once however often it occurs,
    // and its order makes the one printed below the lowest code point.
    std::set<char32_t> missing;
    const engine::Result<framework::TextTable> table = Table(language.code);
    ASSERT_FALSE(table.HasError()) << table.GetError();
    for (const auto& [key, text] : table.Get())
      for (char32_t c : CodePoints(text))
        if (c != U'\n' && !font->HasCharacter(c)) missing.insert(c);
    // The language's name comes from the language list and not from its table, so it needs a pass
    // of its own.
    for (char32_t name : CodePoints(language.name))
      if (!font->HasCharacter(name)) missing.insert(name);
    EXPECT_TRUE(missing.empty()) << language.code << ": " << missing.size() << " characters, the first U+" << std::hex
                                 << static_cast<uint32_t>(missing.empty() ? 0 : *missing.begin());
  }
}

TEST(ShippedTexts, EveryKeyTheScenesNameIsInTheEnglishTable) {
  const engine::Result<framework::TextTable> english = Table(framework::LocalizationManager::kFallbackLanguage);
  ASSERT_FALSE(english.HasError()) << english.GetError();
  std::vector<std::pair<std::string, std::string>> keys;
  // Descends into every subfolder of the data, so a JSON file added anywhere below it is checked
  // without being listed here.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ShippedData())) {
    if (entry.path().extension() != ".json") continue;
    engine::DataDocument doc;
    if (doc.Load(entry.path()).HasError()) continue;  // the scenes' own tests load them
    CollectKeys(doc.Root(), fs::relative(entry.path(), ShippedData()).string(), keys);
  }
  // Guards against an empty pass: if the walk stopped finding Text keys, the loop below would have
  // nothing to check and would succeed. Repeated keys count towards the 41 needed.
  EXPECT_GT(keys.size(), 40u) << "the scenes name their texts by key";
  for (const auto& [key, where] : keys) EXPECT_TRUE(english.Get().contains(key)) << where << " names " << key;
}

}  // namespace
}  // namespace game::test
