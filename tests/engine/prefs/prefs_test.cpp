#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace engine {
namespace {

class PrefsFacade : public ::testing::Test {
 protected:
  void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(PrefsFacade, ForwardsToTheInstalledStore) {
  PreferenceStore store;
  Prefs::Install(&store);
  Prefs::SetInt("i", 3);
  Prefs::SetFloat("f", 1.5f);
  Prefs::SetString("s", "text");
  EXPECT_EQ(store.GetInt("i"), 3);
  EXPECT_EQ(Prefs::GetFloat("f"), 1.5f);
  EXPECT_EQ(Prefs::GetString("s"), "text");
  EXPECT_TRUE(Prefs::HasKey("i"));
  Prefs::DeleteKey("i");
  EXPECT_FALSE(store.HasKey("i"));
  Prefs::DeleteAll();
  EXPECT_EQ(store.Count(), 0u);
}

TEST_F(PrefsFacade, WithoutAStoreWarnsOnceAndReturnsDefaults) {
  LogCapture log;
  Prefs::SetInt("i", 3);
  EXPECT_EQ(Prefs::GetInt("i", 7), 7);
  EXPECT_EQ(Prefs::GetFloat("f", 2.f), 2.f);
  EXPECT_EQ(Prefs::GetString("s", "def"), "def");
  EXPECT_FALSE(Prefs::HasKey("i"));
  EXPECT_FALSE(Prefs::CommitFrame());
  EXPECT_EQ(log.Count(LogLevel::Warn), 1) << "one warning, not one per frame";
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "Prefs::SetInt('i')"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "Prefs::Install"));
}

TEST_F(PrefsFacade, DestroyedStoreIsUninstalledAndAMovedOneFollowed) {
  auto first = std::make_unique<PreferenceStore>();
  Prefs::Install(first.get());
  PreferenceStore moved = std::move(*first);
  EXPECT_EQ(Prefs::Installed(), &moved);
  first.reset();
  EXPECT_EQ(Prefs::Installed(), &moved);
  {
    PreferenceStore temporary;
    Prefs::Install(&temporary);
  }
  EXPECT_EQ(Prefs::Installed(), nullptr);
  LogCapture log;
  EXPECT_EQ(Prefs::GetInt("i", 1), 1);
}

}  // namespace
}  // namespace engine
