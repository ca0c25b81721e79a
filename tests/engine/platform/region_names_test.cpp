/*
 * Checks the lookup from two-letter region code to English name and the table behind it.
 */
#include "engine/platform/region_names.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(RegionNamesTest, CodesGiveEnglishNames) {
  // Lookup is exact: lower case, unknown, empty and three-letter codes give nullopt and no nearest
  // match.
  const std::pair<const char*, std::optional<std::string_view>> cases[] = {
      {"US", "United States"}, {"KR", "Korea"}, {"GB", "United Kingdom"}, {"AD", "Andorra"},
      {"ZW", "Zimbabwe"},      {"", std::nullopt}, {"us", std::nullopt}, {"XX", std::nullopt},
      {"USA", std::nullopt},
  };
  for (auto [code, name] : cases) EXPECT_EQ(RegionEnglishName(code), name) << code;
}

TEST(RegionNamesTest, TableIsSortedUniqueAndComplete) {
  const auto regions = AllRegions();
  EXPECT_EQ(regions.size(), 249u) << "every assigned ISO 3166-1 code";
  std::set<std::string_view> names;
  for (size_t i = 0; i < regions.size(); ++i) {
    // Strictly rising codes prove both the order and that no code appears twice; the first entry
    // has no predecessor.
    if (i > 0) {
      EXPECT_LT(regions[i - 1].code, regions[i].code) << regions[i].code;
    }
    EXPECT_EQ(regions[i].code.size(), 2u);
    EXPECT_TRUE(names.insert(regions[i].englishName).second) << regions[i].englishName;
  }
}

}  // namespace
}  // namespace engine
