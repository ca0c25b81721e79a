// The browser build's store in a page (chromium), across three runs of the page on one browser
// profile (the CTest test runs the phases in order): what a run commits, the next reads back to
// the bit, deletes included; a DeleteAll empties it for the run after.
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/indexeddb/indexeddb_pref_file.h"
#include "tests/support/page_pump.h"

namespace engine {
namespace {

// The store's folder means nothing to IndexedDB; the page's one store is it.
PrefsOpenResult OpenStore() { return PreferenceStore::Open("/home/web_user/data"); }

const std::string kBytes = std::string("nul\0inside\xff\xfe", 13);
const std::string kOddKey = std::string("key\x01\xc3(", 6);

TEST(IndexedDbStore, FirstRunCommitsItsFrames) {
  PrefsOpenResult opened = OpenStore();
  ASSERT_EQ(opened.status, PrefsOpenStatus::Opened) << opened.error;
  PreferenceStore& store = opened.store;
  EXPECT_EQ(store.Path(), detail::IndexedDbPrefFile::kPath);
  EXPECT_EQ(store.Count(), 0u) << "a fresh profile holds nothing";
  store.SetInt("StageNum", 7);
  store.SetInt("Negative", std::numeric_limits<int>::min());
  store.SetFloat("MinusZero", -0.0f);
  store.SetFloat("Infinity", std::numeric_limits<float>::infinity());
  store.SetFloat("Third", 1.0f / 3.0f);
  store.SetString("Bytes", kBytes);
  store.SetString(kOddKey, "odd");
  store.SetInt("Gone", 1);
  EXPECT_TRUE(store.CommitFrame());
  store.DeleteKey("Gone");
  store.SetInt("StageNum", 8);  // the last write of the last frame wins
  EXPECT_TRUE(store.CommitFrame());
  testing_support::PumpPage(0.5);
}

TEST(IndexedDbStore, SecondRunReadsThemBackToTheBit) {
  PrefsOpenResult opened = OpenStore();
  ASSERT_EQ(opened.status, PrefsOpenStatus::Opened) << opened.error;
  PreferenceStore& store = opened.store;
  EXPECT_EQ(store.GetInt("StageNum"), 8);
  EXPECT_EQ(store.GetInt("Negative"), std::numeric_limits<int>::min());
  EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("MinusZero", 1.0f)), std::bit_cast<uint32_t>(-0.0f));
  EXPECT_TRUE(std::isinf(store.GetFloat("Infinity")));
  EXPECT_EQ(store.GetFloat("Third"), 1.0f / 3.0f);
  EXPECT_EQ(store.GetString("Bytes"), kBytes);
  EXPECT_EQ(store.GetString(kOddKey), "odd");
  EXPECT_FALSE(store.HasKey("Gone"));
  EXPECT_EQ(store.Count(), 7u);
  EXPECT_EQ(store.GetString("StageNum", "kinds"), "kinds") << "an int stays an int";
  store.DeleteAll();
  store.SetInt("AfterAll", 1);
  EXPECT_TRUE(store.CommitFrame());
  testing_support::PumpPage(0.5);
}

TEST(IndexedDbStore, ThirdRunFindsOnlyWhatCameAfterDeleteAll) {
  PrefsOpenResult opened = OpenStore();
  ASSERT_EQ(opened.status, PrefsOpenStatus::Opened) << opened.error;
  EXPECT_EQ(opened.store.Count(), 1u);
  EXPECT_EQ(opened.store.GetInt("AfterAll"), 1);
}

}  // namespace
}  // namespace engine
