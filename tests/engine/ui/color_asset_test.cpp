/*
 * Runs ParseColorAsset over a table of JSON texts and checks either the parsed colour or the start
 * of the error text, with the ok column choosing between the two.
 */
#include "engine/ui/color_asset.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParseColorAsset, ReadsChannelsAndHexAndNamesBadInput) {
  const struct {
    const char* json;
    bool ok;
    Color expected;
    // Required prefix of the error: rfind with position 0 tests the start alone, so the wording
    // after it is free.
    const char* where;
  } table[] = {
      {R"({"color": [1, 0.5, 0]})", true, {1, 0.5f, 0, 1}, ""},
      {R"({"color": [0, 0, 0, 0.25]})", true, {0, 0, 0, 0.25f}, ""},
      {R"({"color": "#FF0126"})", true, Color::FromBytes(255, 1, 38), ""},
      {R"({"color": "#09FA0896"})", true, Color::FromBytes(9, 250, 8, 150), ""},
      {R"({"color": "#09FA0"})", false, {}, "/color"},
      {R"({"color": "#GGFA08"})", false, {}, "/color"},
      {R"({"color": [1, 2]})", false, {}, "/color"},
      {R"({"colour": [1, 1, 1]})", false, {}, "/"},
      {"nope", false, {}, "not valid JSON at line 1, column 2"},
      {R"({"color": [1e300, 0, 0]})", false, {}, "/color"},
  };
  for (const auto& c : table) {
    const Result<Color> parsed = ParseColorAsset(c.json);
    // Stops the table at a wrong outcome, because the branch below reads the value or the error
    // according to c.ok.
    ASSERT_EQ(!parsed.HasError(), c.ok) << c.json;
    if (c.ok)
      EXPECT_EQ(parsed.Get(), c.expected) << c.json;
    else
      EXPECT_EQ(parsed.GetError().rfind(c.where, 0), 0u) << c.json << " -> " << parsed.GetError();
  }
}

}  // namespace
}  // namespace engine
