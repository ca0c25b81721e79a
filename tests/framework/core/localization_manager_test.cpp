/*
 * Checks how the game picks its language and what text it shows when a translation is absent,
 * incomplete or broken. The fixture writes small text tables into the packaged assets, and the
 * manager reads them once a test spawns it, so a test that wants a different table must write it
 * first. Lookups then go through static calls or through labels holding a key. Each fallback to
 * English is checked together with its log line, since a problem should be reported once and not
 * on every lookup.
 */
#include "framework/core/localization_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

engine::DeviceFacts Device(std::string language) {
  engine::DeviceFacts facts;
  facts.language = std::move(language);
  return facts;
}

/// A run whose packaged assets hold the test's own tables, on a device in `language`.
class LocalizationTest : public test::FrameworkTest {
 protected:
  // The three tables differ on purpose: German lacks "only.english" and swaps the placeholders of
  // "pair", while French is complete. The device speaks German unless a derived fixture names
  // another language.
  explicit LocalizationTest(std::string language = "de") : FrameworkTest(Device(std::move(language)), true) {
    Table("en", "# English\ngreeting\tHello\nstage\tSTAGE {0}\npair\t{0} and {1}\nonly.english\tOnly here\n");
    Table("de", "greeting\tHallo\nstage\tSTUFE {0}\npair\t{1} und {0}\n");
    Table("fr", "greeting\tBonjour\nstage\tNIVEAU {0}\npair\t{0} et {1}\nonly.english\tSeulement ici\n");
  }
  // Writing a code again replaces the table set up by the constructor. The assertion sits in this
  // void helper because gtest's fatal assertions cannot be used directly in a constructor; a
  // failure leaves the helper only.
  void Table(const std::string& code, const std::string& text) {
    std::filesystem::create_directories(dir.path / "assets/Data");
    ASSERT_TRUE(engine::Files::WriteText(dir.path / "assets/Data" / ("texts_" + code + ".tsv"), text).Ok());
  }
  LocalizationManager& SpawnManager() {
    return *ctx.Spawn("Localization").AddComponent<LocalizationManager>();
  }
  engine::Text& Label(const std::string& key) {
    engine::Text* label = Rect("Label " + key, nullptr).AddComponent<engine::Text>();
    label->SetKey(key);
    return *label;
  }
  // Counts log lines that contain the part, each line once, so a test can tell one warning from a
  // repeated one.
  size_t Warnings(std::string_view part) const {
    size_t n = 0;
    for (const std::string& line : log) n += line.find(part) != std::string::npos;
    return n;
  }
};

TEST(LanguageForLocale, EachOfTheFiveLanguagesAndEnglishForEveryOtherLocale) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"en", "en"}, {"es", "es"}, {"de", "de"}, {"fr", "fr"},
      {"pt", "pt-BR"},  // Brazil's and Portugal's alike
      {"ja", "en"}, {"", "en"}, {"zh", "en"},
      {"DE", "de"}, {"Fr", "fr"}, {"PT", "pt-BR"},  // a hand-written profile's capitals
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LocalizationManager::LanguageForLocale(locale), language) << locale;
}

TEST_F(LocalizationTest, TheDeviceLanguageIsSpokenAndThePlayersChoiceIsStoredAndShownAtOnce) {
  // The label exists before the manager does, so its German text shows that spawning the manager
  // brings waiting labels up to date.
  engine::Text& label = Label("greeting");
  SpawnManager();
  EXPECT_EQ(LocalizationManager::Language(), "de");
  EXPECT_EQ(label.GetText(), "Hallo");
  EXPECT_EQ(TraceOf("language"), (std::vector<std::string>{R"("code":"de","source":"device")"}));
  EXPECT_FALSE(engine::Prefs::HasKey("Language")) << "following the device stores nothing";

  int changes = 0;
  LocalizationManager::Changed().Add([&] { ++changes; });
  LocalizationManager::SetLanguage("fr");
  EXPECT_EQ(label.GetText(), "Bonjour") << "a shown label changes at once";
  EXPECT_EQ(engine::Prefs::GetString("Language"), "fr");
  EXPECT_EQ(TraceOf("language").back(), R"("code":"fr","source":"settings")");
  EXPECT_EQ(changes, 1);

  // An unknown code is refused with a log line, and the current language stays as it was.
  LocalizationManager::SetLanguage("tlh");
  EXPECT_TRUE(Logged("SetLanguage(\"tlh\"): no such language; it stays fr"));
  EXPECT_EQ(LocalizationManager::Language(), "fr");

  // The next start: the stored choice wins over the device.
  Relaunch();
  EXPECT_EQ(LocalizationManager::Language(), "fr");
  EXPECT_EQ(TraceOf("language").back(), R"("code":"fr","source":"stored")");
  // Writing the preference directly gets round the check in SetLanguage, as a value left in the
  // store could.
  engine::Prefs::SetString("Language", "tlh");
  Relaunch();
  EXPECT_EQ(LocalizationManager::Language(), "de") << "an unknown stored language follows the device";
  EXPECT_TRUE(Logged("the stored language \"tlh\" has no text table"));
}

TEST_F(LocalizationTest, AMissingTextShowsInEnglishWithOneWarningNamingTheKeyAndTheTable) {
  SpawnManager();
  EXPECT_EQ(LocalizationManager::Text("only.english"), "Only here");
  // The second lookup gives the same text but must not log again; the count below covers both
  // calls.
  EXPECT_EQ(LocalizationManager::Text("only.english"), "Only here");
  EXPECT_EQ(Warnings("text \"only.english\" is missing from table 'Data/texts_de': showing the English text"), 1u);
  EXPECT_EQ(LocalizationManager::Text("no.such.key"), "no.such.key") << "a key no table has shows itself";
  // The label looks up the same unknown key as the call above, and the two together may log one
  // warning.
  engine::Text& label = Label("no.such.key");
  EXPECT_EQ(label.GetText(), "no.such.key");
  EXPECT_EQ(Warnings("text \"no.such.key\" is in no text table"), 1u);
}

TEST_F(LocalizationTest, NumbersKeepTheirPlacesAndATranslationThatLosesOneShowsInEnglish) {
  Table("de", "greeting\tHallo\nstage\tSTUFE\npair\t{1} und {0}\n");  // the stage number lost
  SpawnManager();
  // The arguments keep their numbers whatever the word order: 3 fills {0} and Bob fills {1}, so
  // the German "{1} und {0}" gives "Bob und 3".
  EXPECT_EQ(LocalizationManager::Format("pair", 3, "Bob"), "Bob und 3");
  // "STUFE" has no {0} and would drop the 7, so the English "STAGE {0}" is used instead.
  EXPECT_EQ(LocalizationManager::Format("stage", 7), "STAGE 7");
  EXPECT_EQ(Warnings("text \"stage\" of table 'Data/texts_de' does not hold the placeholders of the English text"), 1u);
  EXPECT_EQ(Warnings("missing"), 0u) << "one warning for it, not two";
}

TEST_F(LocalizationTest, ATableThatDoesNotParseIsReportedOnceAndEnglishIsShown) {
  Table("de", "greeting\tHallo\nstage\tSTUFE {0}\nbroken line without a tab\n");
  engine::Text& label = Label("greeting");
  SpawnManager();
  EXPECT_EQ(label.GetText(), "Hello");
  EXPECT_EQ(LocalizationManager::Text("only.english"), "Only here");
  EXPECT_EQ(Warnings("text table 'Data/texts_de' does not parse, line 3: no tab between the key and the text: the "
                     "game shows English instead"),
            1u);
  // With the table rejected, a text it lacks is no separate problem, so "only.english" adds no
  // line to the log.
  EXPECT_EQ(log.size(), 1u) << "and nothing about each text it lacks";
}

// Uses Spanish, a supported language for which the base fixture writes no table.
class LocalizationWithoutTablesTest : public LocalizationTest {
 protected:
  LocalizationWithoutTablesTest() : LocalizationTest("es") {}
};

TEST_F(LocalizationWithoutTablesTest, AMissingTableIsReportedAndEnglishIsShown) {
  SpawnManager();
  EXPECT_EQ(LocalizationManager::Language(), "es");
  EXPECT_EQ(LocalizationManager::Format("stage", 2), "STAGE 2");
  EXPECT_TRUE(Logged("text table 'Data/texts_es' could not be read: the game shows English instead"));
}

}  // namespace
}  // namespace framework
