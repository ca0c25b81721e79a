/*
 * Feeds byte strings to DecodeUtf8 and compares the code points that come back, with U+FFFD
 * marking input that cannot be decoded.
 */
#include "engine/ui/detail/utf8.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

TEST(DecodeUtf8, DecodesValidAndReplacesEachBrokenSequenceOnce) {
  // One broken sequence gives one mark whatever its length: F4 90 80 80 becomes a single U+FFFD,
  // while E2 80 before an x gives one mark and keeps the x.
  const Utf8Case cases[] = {
      {"ascii", "Ab1", U"Ab1"},
      {"two byte", "R\xC3\xA9union", U"R\u00E9union"},
      {"three byte", "\xE2\x80\x99", U"\u2019"},
      {"four byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"lone continuation", "a\x80z", U"a\uFFFDz"},
      {"truncated at end", "a\xE2\x80", U"a\uFFFD"},
      {"truncated before ascii", "\xE2\x80x", U"\uFFFDx"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"invalid lead", "\xFF!", U"\uFFFD!"},
      {"empty", "", U""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace engine::detail
