/*
 * Checks the house ad data from the server's text to the choice of a game and its video. The
 * parser turns tab-separated rows into a boost list and a normal list, the rotation picks an index
 * from one list and the stored state, and the video function gives a download address and a name
 * for the cached file. All are called as plain functions with their input passed in, so no server,
 * store or saved state is needed. Malformed input must still give a usable result.
 */
#include "framework/publishing/house_ad_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/log.h"

namespace framework {
namespace {

constexpr std::string_view kPrefix = "https://store.example/details?id=";

// Joins the cells with tabs and ends the row with a line break. A flag marks the first cell
// because that cell is often empty: testing whether the row is empty would lose the tab after it
// and shift the columns.
std::string Row(std::initializer_list<std::string_view> cells) {
  std::string row;
  bool first = true;
  for (std::string_view c : cells) {
    if (!first) row += '\t';
    row += c;
    first = false;
  }
  return row + "\n";
}

// Two boost games and two normal ones, in the server's layout.
std::string SampleFile() {
  // The first row carries the video folder in its second cell and the second row holds column
  // headings. Games follow with an empty first cell, and the row that starts with "normal"
  // switches to the second list.
  return Row({"videos", "https://cdn.example/videos"}) +
         Row({"#", "package", "store", "ios", "ios store", "video", "name", "contents"}) +
         Row({"", "rocket", "", "ios.rocket", "", "rocket.mp4", "Rocket", "fly"}) +
         Row({"", "org.other.boat", "https://store.example/boat", "", "", "https://cdn2.example/a/boat.mp4", "Boat", ""}) +
         Row({"normal", "", "", "", "", "", "", ""}) +
         Row({"", "org.third.cart", "not a link", "", "", "cart.mp4", "Cart", "roll"}) +
         Row({"", "org.fourth.drum", "", "", "", "drum.mp4", "Drum", "bang"});
}

// The parser asks the callback once per game, in file order and with the full Android id, and
// keeps the answer as the installed flag.
TEST(HouseAdData, ParsesBothListsWithPackageAndStoreLinkRules) {
  std::vector<std::string> asked;
  const HouseAdDataFile file = ParseHouseAdDataFile(SampleFile(), kPrefix, [&](const std::string& id) {
    asked.push_back(id);
    return id == "org.third.cart";
  });
  EXPECT_EQ(file.videoFolderUrl, "https://cdn.example/videos");
  ASSERT_EQ(file.boost.size(), 2u);
  ASSERT_EQ(file.normal.size(), 2u);
  // A short name gets the maker's prefix, and an empty store link the store page of that full id.
  EXPECT_EQ(file.boost[0].androidPackageName, "com.vellmark.rocket");
  EXPECT_EQ(file.boost[0].androidStoreLink, std::string(kPrefix) + "com.vellmark.rocket");
  EXPECT_EQ(file.boost[0].iosPackageName, "ios.rocket");
  EXPECT_EQ(file.boost[0].contents, "fly");
  EXPECT_EQ(file.boost[1].androidStoreLink, "https://store.example/boat");
  // A store column without "http" is replaced too.
  EXPECT_EQ(file.normal[0].androidStoreLink, std::string(kPrefix) + "org.third.cart");
  EXPECT_TRUE(file.normal[0].installed);
  EXPECT_FALSE(file.normal[1].installed);
  EXPECT_EQ(asked, (std::vector<std::string>{"com.vellmark.rocket", "org.other.boat", "org.third.cart",
                                             "org.fourth.drum"}));
  // A list whose games are all installed has nothing to show; one game that is not installed is
  // enough.
  EXPECT_FALSE(HasGameToShow({file.normal[0]}));
  EXPECT_TRUE(HasGameToShow(file.normal));
}

TEST(HouseAdData, MalformedTextNeverReadsOutOfBounds) {
  struct Case {
    const char* what;
    std::string text;
    size_t boost, normal;
    int skipped;
  };
  // The two rows that come before the first game, so the cases built on them vary only what
  // follows.
  const std::string head = Row({"v", "https://cdn.example"}) + Row({"heading"});
  const std::string entry = Row({"", "a.b", "", "", "", "v.mp4", "A", "x"});
  const Case cases[] = {
      {"empty text", "", 0, 0, 0},
      {"only a folder row", "x\tfolder", 0, 0, 0},
      {"carriage returns", "v\thttps://cdn.example\r\nh\r\n\tp.q\t\t\t\tv.mp4\tA\tx\r\n", 1, 0, 0},
      {"short row skipped, later rows kept", head + Row({"", "short.row", "only three"}) + entry, 1, 0, 1},
      {"empty last line ends the normal list", head + entry + Row({"normal"}) + entry + "\n", 1, 1, 0},
      {"no normal heading", head + entry + entry, 2, 0, 0},
      {"extra columns are ignored", head + Row({"", "a.b", "", "", "", "v", "A", "x", "extra"}), 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    // No callback is passed, so parsing must work without a way to ask what is installed.
    const HouseAdDataFile file = ParseHouseAdDataFile(c.text, kPrefix, nullptr);
    EXPECT_EQ(file.boost.size(), c.boost);
    EXPECT_EQ(file.normal.size(), c.normal);
    EXPECT_EQ(file.skippedRows, c.skipped);
    // Each skipped row gives exactly one warning. Empty lines and surplus columns are not skipped
    // rows and give none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warn), c.skipped);
  }
}

// Sets just the installed flag, together with the list length the only thing about the games that
// these cases vary.
std::vector<HouseAdNativeData> Games(std::initializer_list<bool> installed) {
  std::vector<HouseAdNativeData> list;
  for (bool i : installed) list.push_back({.installed = i});
  return list;
}

// The stored state is the index, the showings so far and whether the game was tapped. A count of 2
// means that the third showing is due, so the game stays; at 3 it gives way, or at 6 once tapped.
// From index 0 with the next two games installed, the search goes on to 3; from the last of three
// it wraps to 0.
TEST(HouseAdData, RotationKeepsAGameForItsShowingsThenMovesToTheNextNotInstalled) {
  struct Case {
    const char* what;
    std::vector<HouseAdNativeData> list;
    HouseAdRotationState stored;
    HouseAdChoice want;
  };
  const Case cases[] = {
      {"fresh", Games({false, false, false}), {0, 0, false}, {0, false}},
      {"third showing of an untapped game", Games({false, false}), {0, 2, false}, {0, false}},
      {"after three showings", Games({false, false}), {0, 3, false}, {1, true}},
      {"a tapped game stays for six", Games({false, false}), {0, 5, true}, {0, false}},
      {"after six once tapped", Games({false, false}), {0, 6, true}, {1, true}},
      {"wraps to the first", Games({false, false, false}), {2, 3, false}, {0, true}},
      {"installed games are stepped over", Games({false, true, true, false}), {0, 3, false}, {3, true}},
      {"an installed current game is left at once", Games({true, false}), {0, 0, false}, {1, true}},
      {"all installed keeps the stored index", Games({true, true, true}), {1, 0, false}, {1, true}},
      {"stored index beyond a shorter list advances", Games({false, false}), {7, 0, false}, {0, true}},
      {"negative stored index advances", Games({true, false}), {-3, 0, false}, {1, true}},
      {"one game only", Games({false}), {0, 3, false}, {0, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HouseAdChoice got = ChooseHouseAd(c.list, c.stored, {});
    EXPECT_EQ(got.index, c.want.index);
    // The advanced flag marks a new turn and not a new index: with one game, or with all
    // installed, the index stays the same and the flag is still true.
    EXPECT_EQ(got.advanced, c.want.advanced);
  }
  // An empty list also gives 0, so a caller must check the list before using the index.
  EXPECT_EQ(ChooseHouseAd({}, {}, {}).index, 0);
}

// The address keeps the server's text as it came, joined to the folder unless it is a full link.
// The cache name is stricter: a plain file name is kept, and so is the last part of a full link,
// as with boat.webm. Names with separators, spaces or dots alone are replaced by a hash. Length
// counts too: 124 letters plus ".mp4" make 128 characters and are kept, while 129 are not.
TEST(HouseAdData, VideoNamesFromTheServerNeverBecomePaths) {
  struct Case {
    std::string video;
    std::string address;
    std::optional<std::string> cacheName;  ///< none: a hash name
  };
  const Case cases[] = {
      {"clip-1_a.mp4", "https://cdn.example/v/clip-1_a.mp4", "clip-1_a.mp4"},
      {"https://other.example/x/y/boat.webm", "https://other.example/x/y/boat.webm", "boat.webm"},
      {"../../etc/passwd", "https://cdn.example/v/../../etc/passwd", std::nullopt},
      {"/etc/passwd", "https://cdn.example/v//etc/passwd", std::nullopt},
      {"sub/clip.mp4", "https://cdn.example/v/sub/clip.mp4", std::nullopt},
      {"..", "https://cdn.example/v/..", std::nullopt},
      {"", "https://cdn.example/v/", std::nullopt},
      {"https://other.example/dir/", "https://other.example/dir/", std::nullopt},
      {"https://other.example/..", "https://other.example/..", std::nullopt},
      {"clip name.mp4", "https://cdn.example/v/clip name.mp4", std::nullopt},
      {"c:\\clip.mp4", "https://cdn.example/v/c:\\clip.mp4", std::nullopt},
      // A name a file may not have (over 255 bytes), or one whose temporary copy could not.
      {std::string(300, 'a') + ".webm", "https://cdn.example/v/" + std::string(300, 'a') + ".webm", std::nullopt},
      {std::string(125, 'b') + ".mp4", "https://cdn.example/v/" + std::string(125, 'b') + ".mp4", std::nullopt},
      {std::string(124, 'b') + ".mp4", "https://cdn.example/v/" + std::string(124, 'b') + ".mp4",
       std::string(124, 'b') + ".mp4"},
  };
  std::set<std::string> hashes;
  for (const Case& c : cases) {
    // Cut to 40 characters so that the 300-letter name does not flood a failure message.
    SCOPED_TRACE(c.video.substr(0, 40));
    const HouseAdVideoSource got = HouseAdVideo({.videoFileName = c.video}, "https://cdn.example/v");
    EXPECT_EQ(got.address, c.address);
    if (c.cacheName) {
      EXPECT_EQ(got.cacheName, *c.cacheName);
    } else {
      // A hash name is 16 lowercase hex digits, so nothing from the server's text can end up in it
      // as a separator or dot.
      EXPECT_EQ(got.cacheName.size(), 16u) << got.cacheName;
      EXPECT_EQ(got.cacheName.find_first_not_of("0123456789abcdef"), std::string::npos) << got.cacheName;
      hashes.insert(got.cacheName);
    }
  }
  // Eleven cases expect a hash name, so a set of eleven means that no two of them collide.
  EXPECT_EQ(hashes.size(), 11u) << "different addresses get different names";
}

}  // namespace
}  // namespace framework
