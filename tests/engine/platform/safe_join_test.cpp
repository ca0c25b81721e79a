/*
 * Feeds SafeJoin a table of file names, each marked safe or not. A safe name must be appended
 * unchanged and without a warning; a refused one must give an empty path, a warning and a reason
 * from UnsafeNameReason.
 */
#include "engine/platform/safe_join.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

struct NameCase {
  const char* label;
  // A std::string and not a char pointer, so that a name can hold a NUL byte.
  std::string name;
  bool safe;
};

class SafeJoinTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeJoinTest, RefusesEveryNameThatCouldLeaveTheFolder) {
  const NameCase& c = GetParam();
  LogCapture log;
  const std::filesystem::path joined = SafeJoin("/cache/prankpose", c.name);
  if (c.safe) {
    // The name is joined as given: a%20b.txt keeps its percent sign and is not decoded.
    EXPECT_EQ(joined, std::filesystem::path("/cache/prankpose") / c.name);
    EXPECT_EQ(log.Count(LogLevel::Warn), 0);
  } else {
    EXPECT_TRUE(joined.empty()) << joined;
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "SafeJoin refused")) << c.label;
    EXPECT_FALSE(UnsafeNameReason(c.name).empty());
  }
}

// Length 255 passes and 256 fails. Percent signs are fine by themselves, but %252e decodes to %2e
// and then to a dot, so one round of decoding would miss it.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeJoinTest,
    ::testing::Values(NameCase{"plain", "video.mp4", true}, NameCase{"dotted", "house.ad.data.txt", true},
                      NameCase{"unicode", "pr\xC3\xA4nk.png", true}, NameCase{"percentSpace", "a%20b.txt", true},
                      NameCase{"max length", std::string(255, 'a'), true},
                      NameCase{"parent", "../x", false}, NameCase{"dotdot alone", "..", false},
                      NameCase{"dot", ".", false}, NameCase{"absolute", "/etc/passwd", false},
                      NameCase{"subfolder", "a/b", false}, NameCase{"backslash", "a\\b", false},
                      NameCase{"encoded dotdot", "%2e%2e", false}, NameCase{"encoded upper", "%2E%2E%2Fx", false},
                      NameCase{"encoded slash", "a%2fb", false}, NameCase{"double encoded", "%252e%252e", false},
                      NameCase{"empty", "", false}, NameCase{"too long", std::string(256, 'a'), false},
                      NameCase{"nul", std::string("a\0b", 3), false}, NameCase{"newline", "a\nb", false},
                      NameCase{"drive", "C:evil", false}, NameCase{"trailing dotdot", "x..", false}),
    [](const auto& param) {
      // gtest allows just letters, digits and underscores in these names, so "dotdot alone"
      // becomes dotdot_alone. Labels must stay distinct after the replacement, since duplicate
      // test names are rejected.
      std::string s = param.param.label;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

}  // namespace
}  // namespace engine
