/*
 * Checks that the static Prefs calls reach the PreferenceStore held by the newest live Runtime,
 * and that without a store they warn once and hand back the caller's default. Runtimes are created
 * and destroyed by scope, which is what moves the current run from one to another. Values written
 * through the facade are read back from the store itself, and the other way round.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"

namespace engine {
namespace {

// The runtime takes ownership, so the returned reference is valid only while that runtime lives.
PreferenceStore& StoreOf(Runtime& run) { return *run.AdoptSystem(std::make_unique<PreferenceStore>()); }

TEST(PrefsFacade, ForwardsToTheCurrentRunsStore) {
  Runtime run;
  PreferenceStore& store = StoreOf(run);
  EXPECT_EQ(Prefs::Current(), &store);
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

TEST(PrefsFacade, WithoutAStoreWarnsOncePerRunAndReturnsDefaults) {
  // Outlives both runs, so the count goes from 1 to 2 when the second run warns.
  LogCapture log;
  {
    Runtime bare;
    Prefs::SetInt("i", 3);
    EXPECT_EQ(Prefs::GetInt("i", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("f", 2.f), 2.f);
    EXPECT_EQ(Prefs::GetString("s", "def"), "def");
    EXPECT_FALSE(Prefs::HasKey("i"));
    EXPECT_FALSE(Prefs::CommitFrame());
    // Six calls were made on the bare run; the single warning names the first of them, SetInt.
    EXPECT_EQ(log.Count(LogLevel::Warn), 1) << "one warning, not one per frame";
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Prefs::SetInt('i')"));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "engine/setup/run.h")) << "the warning says where a store comes from";
  }
  Runtime next;
  EXPECT_EQ(Prefs::GetInt("i", 5), 5);
  EXPECT_EQ(log.Count(LogLevel::Warn), 2) << "the next run without a store is told again";
}

TEST(PrefsFacade, FollowsTheCurrentRunAndNeverReachesAnEndedOne) {
  auto outer = std::make_unique<Runtime>();
  PreferenceStore& outerStore = StoreOf(*outer);
  {
    Runtime inner;
    PreferenceStore& innerStore = StoreOf(inner);
    Prefs::SetInt("k", 1);
    EXPECT_EQ(innerStore.GetInt("k"), 1);
    EXPECT_FALSE(outerStore.HasKey("k")) << "the newest live run is the current one";
  }
  Prefs::SetInt("k", 2);
  EXPECT_EQ(outerStore.GetInt("k"), 2) << "with the inner run gone, the outer one is current again";
  outer.reset();
  LogCapture log;
  EXPECT_EQ(Prefs::Current(), nullptr);
  EXPECT_EQ(Prefs::GetInt("k", 9), 9);
}

}  // namespace
}  // namespace engine
