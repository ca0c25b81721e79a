// The name and country generator: list formats, the share of each kind of name and country with a
// fixed seed, used names cycling through the stored keys across runs, the fallbacks for empty
// lists, and flags found by accent-free country names.
#include "framework/world/io_game_manager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/texture.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework::test {
namespace {

// Large enough for the share checks: with 4000 draws a share of 0.50 has a standard deviation of
// about 0.008, so a tolerance of 0.03 is nearly four of them wide. A smaller count would need
// wider tolerances.
constexpr int kDraws = 4000;

// Gives each test its own data folder of list files, which Manager() fills and a live manager then
// reads. The lists and the manager's state are class-wide, so a test that wants other lists has to
// go through NextRun() first.
class NameGeneratorTest : public FrameworkTest {
 protected:
  NameGeneratorTest() {
    // The running test's name is part of the path, so tests run side by side in separate processes
    // do not overwrite each other's lists.
    dir = std::filesystem::temp_directory_path() /
          ("pp_names_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir / "Data");
    UseTheseLists();
  }
  ~NameGeneratorTest() override { std::filesystem::remove_all(dir); }
  /// The run reads the test's lists and draws from a fixed seed.
  void UseTheseLists() {
    platform->assets = engine::PackagedAssets(dir);
    // Reseeding here means that each run starts the same random sequence again, so the measured
    // shares repeat from one execution to the next.
    platform->random.Reseed(7);
  }
  void Write(const std::string& resource, const std::string& text) {
    // Binary mode keeps "\n" and "\r\n" exactly as the test wrote them. The temporary stream
    // closes at the end of the statement, so the text is on disk before a manager reads it.
    std::ofstream(dir / (resource + ".txt"), std::ios::binary) << text;
  }
  /// A live manager over the four lists as given (an empty text leaves that file out).
  IoGameManager& Manager(const std::string& countries, const std::string& high, const std::string& make,
                         const std::string& generated) {
    const std::pair<const char*, const std::string*> files[] = {
        {"Data/countries", &countries}, {"Data/countries_high", &high}, {"Data/names_make", &make},
        {"Data/names_generated", &generated}};
    for (const auto& [resource, text] : files) {
      if (text->empty())
        std::filesystem::remove(dir / (std::string(resource) + ".txt"));
      else
        Write(resource, *text);
    }
    engine::GameObject& o = ctx.Spawn("Names");
    // The object is inactive while the component is added, which holds back its wake-up until the
    // four file names are set. Switching it on then loads the lists, so callers can check them as
    // soon as this returns.
    o.SetActive(false);
    auto* m = o.AddComponent<IoGameManager>();
    m->CountryNamesFile = "Data/countries";
    m->CountryNamesHighFile = "Data/countries_high";
    m->EnglishNamesMakeFile = "Data/names_make";
    m->EnglishNamesGeneratedFile = "Data/names_generated";
    o.SetActive(true);
    return *m;
  }
  /// The next run: class-wide state is gone, the store is kept.
  void NextRun() {
    // The relaunch comes first, so that the folder and the seed are set for the run that will use
    // them. The caller must then make a new manager, as the old lists are gone.
    Relaunch();
    UseTheseLists();
  }
  // Tells a made-up name from a list name by its form: "Player" and five lower-case letters or
  // digits, such as "Player3kq0z". The test lists hold no name that starts with "Player", so the
  // two kinds cannot be mixed up.
  static bool IsMadeUp(const std::string& name) {
    if (name.size() != 11 || name.rfind("Player", 0) != 0) return false;
    // The casts matter for names with accents: their UTF-8 bytes can be negative as char, which
    // the character tests do not accept.
    for (char c : name.substr(6))
      if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  }
  std::filesystem::path dir;
};

TEST_F(NameGeneratorTest, ListsReadLineByLineAndDropBlankEntries) {
  // The empty line between Korea and Peru and the line end after Peru must not become empty
  // countries.
  EXPECT_EQ(IoGameManager::ParseCountryList("Japan\r\nKorea\r\n\r\nPeru\n"),
            (std::vector<std::string>{"Japan", "Korea", "Peru"}));
  EXPECT_EQ(IoGameManager::ParseCountryList(""), std::vector<std::string>{});
  // A name ends at the first tab, so "Ann\t3\tx" gives "Ann". The line "\t9" has nothing before
  // its tab and is dropped like a blank one.
  EXPECT_EQ(IoGameManager::ParseNameList("Ann\t3\tx\r\nBob\n\t9\nCy\n"), (std::vector<std::string>{"Ann", "Bob", "Cy"}));

  Manager("A\nB\n", "B\n", "Ann\tf\nBob\tm\n", "Cy\n");
  EXPECT_EQ(IoGameManager::CountryNames, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(IoGameManager::EnglishNamesMake, (std::vector<std::string>{"Ann", "Bob"}));
  // With nothing stored as used, the unused list holds each index from zero up: 0 and 1 for two
  // names.
  EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 1}));
  EXPECT_EQ(IoGameManager::UnusedNameGenerated(), (std::vector<int>{0}));
}

TEST_F(NameGeneratorTest, NamesComeInTheirSharesWithTheirSuffixes) {
  std::string make, generated;
  // The two-letter prefix tells later which list a name came from. Indices end at 39, so the
  // longest name is eight bytes, such as "Gn39" with four more digits, and the length limit cuts
  // off no suffix.
  for (int i = 0; i < 40; ++i) make += "Mk" + std::to_string(i) + "\n";
  for (int i = 0; i < 40; ++i) generated += "Gn" + std::to_string(i) + "\n";
  Manager("X\n", "X\n", make, generated);
  std::map<std::string, int> kinds;
  for (int i = 0; i < kDraws; ++i) {
    const std::string name = IoGameManager::GetRandomName();
    ASSERT_LE(name.size(), IoGameManager::kMaxNameLength) << name;
    if (IsMadeUp(name)) {
      ++kinds["made up"];
      continue;
    }
    ++kinds[name.substr(0, 2)];
    const std::string rest = name.substr(2);
    // Splits what follows the prefix into leading digits and a tail. "Gn7_42" leaves "7_42", whose
    // tail "_42" counts as "_dd". "Mk123456" leaves six digits and no tail, so it counts as
    // "dddd".
    const size_t digits = rest.find_first_not_of("0123456789");
    const std::string tail = digits == std::string::npos ? "" : rest.substr(digits);
    // This test has to come before the length test: "12_42" is five characters long as well and
    // would be counted as four extra digits.
    if (tail.size() == 3 && tail[0] == '_') ++kinds["_dd"];
    else if (rest.size() >= 5) ++kinds["dddd"];  // 1-2 index digits and four more
  }
  auto share = [&](const char* kind) { return kinds[kind] / static_cast<double>(kDraws); };
  // The half that comes from the lists splits one to four, 0.10 from the make list and 0.40 from
  // the generated one. The suffix shares further down apply to both lists together.
  EXPECT_NEAR(share("made up"), 0.50, 0.03);
  EXPECT_NEAR(share("Mk"), 0.10, 0.02);
  EXPECT_NEAR(share("Gn"), 0.40, 0.03);
  EXPECT_NEAR(share("_dd"), 0.05, 0.015);  // 10% of the half from lists
  EXPECT_NEAR(share("dddd"), 0.15, 0.025);  // 30% of that half
}

// "Zoë-Åsa-Ünal" has 12 characters but 15 bytes, so the cut must count characters. A cut after 11
// bytes would fall inside the "Ü", which takes bytes 11 and 12, and leave invalid UTF-8. The right
// result has 11 characters in 14 bytes.
TEST_F(NameGeneratorTest, LongNamesAreCutToElevenCharactersNeverHalfALetter) {
  Manager("X\n", "X\n", "", "Bartholomew\nZoë-Åsa-Ünal\n");
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    const std::string name = IoGameManager::GetRandomName();
    if (!IsMadeUp(name)) seen.insert(name);
  }
  for (const std::string& name : seen) {
    EXPECT_TRUE(engine::IsValidUtf8(name)) << name;
    // The prefix test also lets through a name with something after it; the two count checks below
    // require that the names cut to exactly eleven characters turn up.
    EXPECT_TRUE(name.rfind("Bartholomew", 0) == 0 || name.rfind("Zoë-Åsa-Üna", 0) == 0) << name;
  }
  EXPECT_TRUE(seen.count("Bartholomew"));
  EXPECT_TRUE(seen.count("Zoë-Åsa-Üna"));
}

TEST_F(NameGeneratorTest, MadeUpNamesMixLettersAndDigits) {
  std::set<char> chars;
  // 200 names give 1000 characters for 36 possible symbols, about 28 of each if they are drawn
  // evenly. The limits below, 9 of 10 digits and 20 of 26 letters, still leave room for a few that
  // never come up.
  for (int i = 0; i < 200; ++i) {
    const std::string name = IoGameManager::GenerateRandomName();
    ASSERT_TRUE(IsMadeUp(name)) << name;
    for (char c : name.substr(6)) chars.insert(c);
  }
  // These are the two ends of the letter range, and one of them is enough.
  EXPECT_TRUE(chars.count('a') || chars.count('z'));
  EXPECT_GE(std::count_if(chars.begin(), chars.end(), [](char c) { return std::isdigit(c); }), 9);
  EXPECT_GE(std::count_if(chars.begin(), chars.end(), [](char c) { return std::islower(c); }), 20);
}

TEST_F(NameGeneratorTest, UsedNamesCycleThroughTheStoredKeysAcrossRuns) {
  Manager("X\n", "X\n", "Ann\nBob\nCy\n", "Dee\nEd\nFay\nGus\n");
  std::set<int> firstCycle;
  for (int i = 0; i < 3; ++i) {
    // The reference is to the manager's own list, so the pick is copied into an int before
    // AddUsedNameMake() changes what is unused.
    const std::vector<int>& unused = IoGameManager::UnusedNameMake();
    ASSERT_EQ(unused.size(), static_cast<size_t>(3 - i));
    // Takes picks from different places in the list: index 0 of {0, 1, 2}, then index 1 of {1, 2},
    // then index 0 of {1}, which gives 0, 2 and 1.
    const int pick = unused[static_cast<size_t>(i % unused.size())];
    IoGameManager::AddUsedNameMake(pick);
    firstCycle.insert(pick);
  }
  EXPECT_EQ(firstCycle, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(IoGameManager::UsedNameMake().size(), 5u);  // "i,j,k"
  // The fourth pick starts a new cycle: the key is cleared first.
  EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 1, 2}));
  // The order of the two calls counts: asking for the unused names is what clears a full key. Just
  // before that call the key still held all three indices.
  EXPECT_EQ(IoGameManager::UsedNameMake(), "");
  IoGameManager::AddUsedNameMake(1);
  // This "1" is what the next run finds in the store, which is why 0 and 2 are the unused ones
  // there.
  EXPECT_EQ(IoGameManager::UsedNameMake(), "1");

  // The next run goes on from the stored key.
  IoGameManager::SetUsedNameGenerated("0,2");
  NextRun();
  Manager("X\n", "X\n", "Ann\nBob\nCy\n", "Dee\nEd\nFay\nGus\n");
  EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 2}));
  // The two lists keep separate keys: "0,2" out of four generated names leaves 1 and 3, whatever
  // the make list has used.
  EXPECT_EQ(IoGameManager::UnusedNameGenerated(), (std::vector<int>{1, 3}));

  // A run that used the last name leaves a full key: the next run starts a new cycle at once.
  IoGameManager::SetUsedNameMake("2,0,1");
  NextRun();
  Manager("X\n", "X\n", "Ann\nBob\nCy\n", "Dee\nEd\nFay\nGus\n");
  EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(IoGameManager::UsedNameMake(), "");
}

TEST_F(NameGeneratorTest, ListNamesRepeatOnlyAfterTheWholeListWasUsed) {
  Manager("X\n", "X\n", "", "Dee\nEd\nFay\n");
  std::vector<std::string> fromList;
  // Six list names are two full cycles of the three. Made-up names are skipped because they use up
  // no entry.
  while (fromList.size() < 6) {
    const std::string name = IoGameManager::GetRandomName();
    // Cuts off a suffix, so "Dee_42" and "Dee1234" both become "Dee". This works because the names
    // in this list have no digits or underscores; a name without a suffix is kept whole.
    if (!IsMadeUp(name)) fromList.push_back(name.substr(0, name.find_first_of("_0123456789")));
  }
  // Sets are compared because the order inside a cycle is random. A repeat within the first three
  // would leave the set one name short.
  EXPECT_EQ(std::set<std::string>(fromList.begin(), fromList.begin() + 3), (std::set<std::string>{"Dee", "Ed", "Fay"}));
  EXPECT_EQ(std::set<std::string>(fromList.begin() + 3, fromList.end()), (std::set<std::string>{"Dee", "Ed", "Fay"}));
}

TEST_F(NameGeneratorTest, EmptyNameListsGiveWayToTheOtherListOrAMadeUpName) {
  // Draws meant for the generated list find it empty here, so they must end in "Ann" or a made-up
  // name and never in an empty one.
  Manager("X\n", "X\n", "Ann\n", "");
  for (int i = 0; i < 100; ++i) {
    const std::string name = IoGameManager::GetRandomName();
    EXPECT_TRUE(IsMadeUp(name) || name.rfind("Ann", 0) == 0) << name;
  }
  // Without a new run the first manager would still be live, the next one would stay inert and
  // "Ann" would remain in the list.
  NextRun();
  Manager("X\n", "X\n", "", "");
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(IsMadeUp(IoGameManager::GetRandomName()));
}

TEST_F(NameGeneratorTest, CountriesComeFromTheStoredOneTheFrequentListAndTheRest) {
  // "Home" is in neither list, so its count can come from nothing but the stored country.
  PreferencesManager::SetCountryName("Home");
  Manager("Aland\nBrazil\nChad\nDenmark\n", "Brazil\nDenmark\n", "Ann\n", "Bob\n");
  std::map<std::string, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[IoGameManager::GetRandomCountryName()];
  auto share = [&](std::initializer_list<const char*> names) {
    int n = 0;
    for (const char* name : names) n += counts[name];
    return n / static_cast<double>(kDraws);
  };
  EXPECT_NEAR(share({"Home"}), 0.30, 0.03);
  EXPECT_NEAR(share({"Brazil", "Denmark"}), 0.60, 0.03);
  EXPECT_NEAR(share({"Aland", "Chad"}), 0.10, 0.02);
  EXPECT_GT(counts["Aland"], 0);
  EXPECT_GT(counts["Chad"], 0);
  // One entry for the stored country and four for the listed ones. An empty or unlisted name among
  // the draws would be a sixth.
  EXPECT_EQ(counts.size(), 5u);
}

TEST_F(NameGeneratorTest, CountryPicksFallBackInsteadOfLoopingOrGivingNothing) {
  // Each row takes away something a pick relies on, and names the full set of countries that may
  // still come up.
  struct Case {
    const char* what;
    std::string stored, countries, high;
    std::set<std::string> allowed;
  };
  const Case cases[] = {
      {"every country is frequent: the rare pick takes a frequent one", "Home", "Brazil\nChad\n", "Chad\nBrazil\n",
       {"Home", "Brazil", "Chad"}},
      {"no frequent list: any country", "Home", "Brazil\nChad\n", "", {"Home", "Brazil", "Chad"}},
      {"no stored country: a listed one", "", "Brazil\nChad\n", "Chad\n", {"Brazil", "Chad"}},
      {"no lists at all: the stored country", "Home", "", "", {"Home"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The country is stored before the relaunch and is still there afterwards, because the store
    // outlives a run.
    PreferencesManager::SetCountryName(c.stored);
    NextRun();
    Manager(c.countries, c.high, "Ann\n", "Bob\n");
    std::set<std::string> seen;
    // 300 draws are enough to see the rarest allowed country as well: at a share of one in ten it
    // is expected about 30 times. That is why the sets can be compared for equality.
    for (int i = 0; i < 300; ++i) seen.insert(IoGameManager::GetRandomCountryName());
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST_F(NameGeneratorTest, FlagsAreFoundByCountryNameWithoutAccents) {
  // The raw string needs its own delimiter: the sprite name that ends in (Clone) is followed by a
  // quote, and that pair would end a plain raw string too early.
  const std::string json = R"json({"sprites": [
      {"name": "Reunion", "rect": [0, 0, 2, 2]},
      {"name": "Cote d’Ivoire(Clone)", "rect": [2, 0, 2, 2]},
      {"name": "Peru", "rect": [4, 0, 2, 2]}]})json";
  const engine::Result<engine::SpriteAtlasPtr> atlas =
      engine::SpriteAtlas::FromJson(json, std::make_shared<engine::Texture>(8, 2), "flags");
  ASSERT_FALSE(atlas.HasError()) << atlas.GetError();
  engine::GameObject& o = ctx.Spawn("Names");
  o.SetActive(false);
  // The atlas is set while the object is inactive, so it is in place when the manager wakes.
  o.AddComponent<IoGameManager>()->flagAtlas = atlas.Get();
  o.SetActive(true);
  struct Case {
    const char* country;
    const char* flag;  // null: none
  };
  // The rows cover one accented letter stored as a single character and as a letter plus combining
  // mark, a sprite name with the "(Clone)" suffix, and names that must miss. A flag that is found
  // keeps its full sprite name, suffix included.
  const Case cases[] = {
      {"Réunion", "Reunion"},
      {"Reunion", "Reunion"},
      {"Re\u0301union", "Reunion"},  // e and a combining accent
      {"Côte d’Ivoire", "Cote d’Ivoire(Clone)"},
      {"Cote d’Ivoire", "Cote d’Ivoire(Clone)"},
      {"Peru", "Peru"},
      {"Perú", nullptr},  // only the two known names are folded
      {"reunion", nullptr},
      {"Atlantis", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    engine::SpritePtr flag = IoGameManager::GetCountryFlag(c.country);
    if (!c.flag) {
      EXPECT_EQ(flag, nullptr);
      continue;
    }
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->name, c.flag);
  }
  // Letters that Unicode does not split into a base letter and a mark, such as Ł, Ø and ß, pass
  // through unchanged.
  EXPECT_EQ(IoGameManager::FoldAccents("ÀÉÎÕÜçñÿ ŁØß Šťž"), "AEIOUcny ŁØß Stz");
}

TEST_F(NameGeneratorTest, ASecondManagerStaysInertAndMissingFilesLeaveListsEmpty) {
  IoGameManager& first = Manager("A\n", "A\n", "Ann\n", "Bob\n");
  engine::GameObject& o = ctx.Spawn("Second");
  o.SetActive(false);
  auto* second = o.AddComponent<IoGameManager>();
  // If the second manager did load its lists, this missing file would empty the shared country
  // list, and the check for "A" below would fail.
  second->CountryNamesFile = "Data/nothing";
  o.SetActive(true);
  EXPECT_EQ(IoGameManager::Instance(), &first);
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_EQ(IoGameManager::CountryNames, std::vector<std::string>{"A"});

  NextRun();
  engine::GameObject& lone = ctx.Spawn("Lone");
  lone.SetActive(false);
  // A name that steps out of the data folder ends like a missing file: an empty list and a logged
  // message, with the run going on.
  lone.AddComponent<IoGameManager>()->CountryNamesFile = "../outside";
  lone.SetActive(true);
  EXPECT_TRUE(IoGameManager::CountryNames->empty());
  EXPECT_TRUE(Logged("could not be read"));
}

}  // namespace
}  // namespace framework::test
