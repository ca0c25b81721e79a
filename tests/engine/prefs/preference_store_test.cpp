/*
 * Checks the store's everyday behaviour: typed values, deletes, commits, warnings, trace lines,
 * failed writes and moves. Writes change the values in memory at once and reach the file with
 * `CommitFrame`, `Save` or the store's destruction. Tests of persistence therefore either close
 * the first store in a block and call `OpenIn` again, or look at the file through
 * `ReadAsAnotherGame` while the first store is still open. Tests that need no file use a
 * default-constructed store, which lives in memory. `Set`, `Get` and `BitEqual` work on
 * `PrefValue`, so one table can cover ints, floats and strings.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "tests/engine/prefs/temp_folder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/browser_skip.h"

namespace engine {
namespace {

using testing::TempFolder;

// Opens the store and hands it to the caller, who then holds the file until the store is
// destroyed. The status check is an EXPECT_ because a function with a return value cannot use the
// ASSERT_ macros.
PreferenceStore OpenIn(const TempFolder& folder) {
  PrefsOpenResult result = PreferenceStore::Open(folder.Path());
  EXPECT_EQ(result.status, PrefsOpenStatus::Opened) << result.error;
  // The explicit move is needed: a member of a local variable is not moved by itself on return.
  return std::move(result.store);
}

/// The store as a second game started on the folder sees it while `OpenIn`'s store is open:
/// what has been committed, read without taking the store.
PreferenceStore ReadAsAnotherGame(const TempFolder& folder) {
#if defined(__EMSCRIPTEN__)
  // A page's file system only pretends to take the store's flock: the second open holds it too.
  constexpr PrefsOpenStatus kSecondGame = PrefsOpenStatus::Opened;
#else
  // The first store keeps its lock while it is open, so a second open gets this status even from
  // the same process. It still delivers the committed values.
  constexpr PrefsOpenStatus kSecondGame = PrefsOpenStatus::InUse;
#endif
  LogCapture quiet;
  PrefsOpenResult result = PreferenceStore::Open(folder.Path());
  EXPECT_EQ(result.status, kSecondGame) << result.error;
  return std::move(result.store);
}

// Calls the setter that matches the kind held by `value`. `get_if` gives null for another kind, so
// the string branch is reached only when the value is neither int nor float.
void Set(PreferenceStore& store, const std::string& key, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    store.SetInt(key, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    store.SetFloat(key, *f);
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

/// Reads `key` as the kind of `like`, with a default no stored value can equal.
PrefValue Get(const PreferenceStore& store, const std::string& key, const PrefValue& like) {
  if (std::holds_alternative<int>(like)) return store.GetInt(key, -424242);
  if (std::holds_alternative<float>(like)) return store.GetFloat(key, -4242.5f);
  return store.GetString(key, "<default>");
}

// Stricter than `==` for floats, where 0.0f and -0.0f compare equal: their sign bits differ, so
// this returns false. Comparing the kinds first also keeps `std::get` from throwing on `b`.
bool BitEqual(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    return std::signbit(*fa) == std::signbit(fb) && (*fa == fb || (std::isinf(*fa) && std::isinf(fb)));
  }
  return a == b;
}

// The key is a `std::string` and not a C string, so a key with a NUL inside keeps its full length.
struct RoundTrip {
  const char* name;
  std::string key;
  PrefValue value;
};

// Keys have to be unique, because the test compares the store's count with the table's size.
// Strings with a NUL need their length spelled out, or they would end at the NUL: "a\0b'\"c" has 6
// characters and "k\0ey" has 4.
const RoundTrip kRoundTrips[] = {
    {"int zero", "i0", 0},
    {"int negative", "ineg", -17},
    {"int max", "imax", std::numeric_limits<int>::max()},
    {"int min", "imin", std::numeric_limits<int>::min()},
    {"float fraction", "f", 0.1f},
    {"float negative zero", "fnz", -0.0f},
    {"float smallest subnormal", "fsub", std::numeric_limits<float>::denorm_min()},
    {"float max", "fmax", std::numeric_limits<float>::max()},
    {"float infinity", "finf", std::numeric_limits<float>::infinity()},
    {"string empty", "sempty", std::string()},
    {"string utf8", "sutf8", std::string("h\xC3\xA9llo \xE2\x9C\x93")},
    {"string with NUL and quotes", "snul", std::string("a\0b'\"c", 6)},
    {"string long", "slong", std::string(100000, 'x')},
    {"key with spaces and symbols", "Stage 3/best?#%", 12},
    {"key with NUL", std::string("k\0ey", 4), 5},
};

TEST(PreferenceStore, ValuesRoundTripInMemoryAndAcrossReopen) {
  TempFolder folder;
  {
    PreferenceStore store = OpenIn(folder);
    for (const RoundTrip& c : kRoundTrips) {
      Set(store, c.key, c.value);
      // Reads back before anything is committed, which separates a fault in memory from one in the
      // file.
      EXPECT_TRUE(BitEqual(Get(store, c.key, c.value), c.value)) << c.name << " before commit";
    }
    EXPECT_TRUE(store.CommitFrame());
  }
  PreferenceStore reopened = OpenIn(folder);
  EXPECT_EQ(reopened.Count(), std::size(kRoundTrips));
  for (const RoundTrip& c : kRoundTrips) {
    EXPECT_TRUE(reopened.HasKey(c.key)) << c.name;
    EXPECT_TRUE(BitEqual(Get(reopened, c.key, c.value), c.value)) << c.name << " after reopen";
  }
}

// Kinds are not converted into each other: the int 7 read as a float gives the default -1, not
// 7.0, and a float read as an int gives the default as well.
TEST(PreferenceStore, MissingKeysAndOtherKindsReadAsTheDefault) {
  PreferenceStore store;
  store.SetInt("int", 7);
  store.SetFloat("float", 2.5f);
  store.SetString("string", "text");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"int", 7, -1.f, "def"},
      {"float", -1, 2.5f, "def"},
      {"string", -1, -1.f, "text"},
      {"missing", -1, -1.f, "def"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(store.GetFloat(c.key, -1.f), c.asFloat) << c.key;
    EXPECT_EQ(store.GetString(c.key, "def"), c.asString) << c.key;
  }
  // Without a default argument a missing key reads as zero or as an empty string.
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.f);
  EXPECT_EQ(store.GetString("missing"), "");
}

TEST(PreferenceStore, SettingAnotherKindReplacesTheValue) {
  TempFolder folder;
  {
    PreferenceStore store = OpenIn(folder);
    store.SetString("k", "text");
    store.CommitFrame();
    // The text was committed before, so the int has to replace a row that is already in the file.
    // Two rows for one key would show in the count after the reopen.
    store.SetInt("k", 3);
    store.CommitFrame();
  }
  PreferenceStore reopened = OpenIn(folder);
  EXPECT_EQ(reopened.GetInt("k"), 3);
  EXPECT_EQ(reopened.GetString("k", "none"), "none");
  EXPECT_EQ(reopened.Count(), 1u);
}

TEST(PreferenceStore, DeletesPersistAndASetAfterADeleteWins) {
  TempFolder folder;
  {
    PreferenceStore store = OpenIn(folder);
    for (const char* key : {"a", "b", "c", "d"}) store.SetInt(key, 1);
    store.CommitFrame();
    // Four keys are in the file. Deleting "a" and "b" and setting "b" again leaves b, c and d,
    // hence the count of 3.
    store.DeleteKey("a");
    store.DeleteKey("b");
    store.SetInt("b", 2);      // same frame as its delete
    store.DeleteKey("never");  // harmless
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.Count(), 3u);
    store.CommitFrame();
  }
  PreferenceStore reopened = OpenIn(folder);
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_EQ(reopened.GetInt("b"), 2);
  EXPECT_TRUE(reopened.HasKey("c"));
  EXPECT_EQ(reopened.Count(), 3u);
}

TEST(PreferenceStore, DeleteAllClearsTheFileButKeepsLaterWritesOfTheFrame) {
  TempFolder folder;
  {
    PreferenceStore store = OpenIn(folder);
    for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
    store.CommitFrame();
    // This write is still pending when `DeleteAll` runs and has to vanish with the committed keys,
    // while the write after it survives. The order within the frame decides.
    store.SetInt("a", 5);
    store.DeleteAll();
    store.SetString("after", "kept");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.Count(), 1u);
    store.CommitFrame();
  }
  PreferenceStore reopened = OpenIn(folder);
  EXPECT_EQ(reopened.Count(), 1u);
  EXPECT_EQ(reopened.GetString("after"), "kept");
}

TEST(PreferenceStore, WritesReachTheFileOnlyAtCommit) {
  TempFolder folder;
  PreferenceStore store = OpenIn(folder);
  store.SetInt("committed", 1);
  ASSERT_TRUE(store.CommitFrame());
  store.SetInt("pending", 2);
  EXPECT_EQ(store.PendingCount(), 1u);
  {
    // A second reader sees the file as a killed process would leave it.
    PreferenceStore reader = ReadAsAnotherGame(folder);
    EXPECT_TRUE(reader.HasKey("committed"));
    EXPECT_FALSE(reader.HasKey("pending"));
  }
  // `Save` has to write the pending value just as a commit does and leave nothing pending.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.PendingCount(), 0u);
  PreferenceStore reader = ReadAsAnotherGame(folder);
  EXPECT_EQ(reader.GetInt("pending"), 2);
}

TEST(PreferenceStore, RewritingTheSameValueLeavesNothingPending) {
  PreferenceStore store;
  store.SetFloat("f", 0.f);
  // This store has no file, yet the commit clears the pending list, so the counts below start from
  // zero.
  store.CommitFrame();
  store.SetFloat("f", 0.f);
  EXPECT_EQ(store.PendingCount(), 0u);
  store.SetFloat("f", -0.f);  // equal as a number, yet a different value
  EXPECT_EQ(store.PendingCount(), 1u);
}

// A refused write must neither change "f" nor add a key. The cases share one store, so the count
// of 1 would also reveal a write that slipped through in an earlier case.
TEST(PreferenceStore, RefusedWritesWarnAndKeepTheOldValue) {
  PreferenceStore store;
  store.SetFloat("f", 1.f);
  struct Case {
    const char* name;
    std::function<void()> write;
    const char* warning;
  };
  const Case cases[] = {
      {"NaN", [&] { store.SetFloat("f", std::numeric_limits<float>::quiet_NaN()); }, "NaN cannot be stored"},
      {"empty key int", [&] { store.SetInt("", 1); }, "empty key"},
      {"empty key string", [&] { store.SetString("", "x"); }, "empty key"},
      {"oversized value", [&] { store.SetString("f", std::string(PreferenceStore::kMaxEntryBytes, 'x')); },
       "byte limit"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    c.write();
    EXPECT_TRUE(log.Contains(LogLevel::Warn, c.warning)) << c.name;
    EXPECT_EQ(store.GetFloat("f"), 1.f) << c.name;
    EXPECT_EQ(store.Count(), 1u) << c.name;
  }
}

TEST(PreferenceStore, EveryWriteAppearsInTheTrace) {
  std::vector<std::string> lines;
  // The sink holds a reference to `lines`, so it has to be removed before `lines` goes out of
  // scope.
  Trace::SetSink([&](std::string_view event, std::string_view fields) {
    lines.push_back(std::string(event) + " " + std::string(fields));
  });
  PreferenceStore store;
  store.SetInt("StageNum", 3);
  store.SetFloat("Volume", 0.5f);
  store.SetString("Name", "a\"b");
  store.SetInt("StageNum", 3);  // unchanged, still a write the game made
  store.DeleteKey("Volume");
  store.DeleteKey("Volume");  // nothing left to delete
  store.DeleteAll();
  // Removed before the comparison and before the store is destroyed, so the list holds just the
  // seven calls above.
  Trace::SetSink(nullptr);
  // Six lines for seven calls: the second delete of "Volume" finds nothing and leaves no line.
  // `DeleteAll` appears as a delete of the key "*".
  const std::vector<std::string> expected = {
      R"(pref_set "key":"StageNum","value":3)",  R"(pref_set "key":"Volume","value":0.5)",
      R"(pref_set "key":"Name","value":"a\"b")", R"(pref_set "key":"StageNum","value":3)",
      R"(pref_delete "key":"Volume")",           R"(pref_delete "key":"*")",
  };
  EXPECT_EQ(lines, expected);
}

TEST(PreferenceStore, FailedCommitKeepsWritesPendingUntilItSucceeds) {
  TempFolder folder;
  PreferenceStore store = OpenIn(folder);
  store.SetInt("before", 1);
  ASSERT_TRUE(store.CommitFrame());

  // Another program (an sqlite3 shell, say) holds the write lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first write
  // and leave the store free to commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  store.SetInt("during", 2);
  EXPECT_FALSE(store.CommitFrame());
  store.SetInt("later", 3);
  EXPECT_FALSE(store.CommitFrame());
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a failing store reports once, not every frame";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.sqlite3"));
  // Both failed frames are kept: "during" from the first one and "later" from the second.
  EXPECT_EQ(store.PendingCount(), 2u);
  EXPECT_EQ(store.GetInt("during"), 2);

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // A single commit now writes what both failed frames left behind.
  EXPECT_TRUE(store.CommitFrame());
  EXPECT_EQ(store.PendingCount(), 0u);
  PreferenceStore reader = ReadAsAnotherGame(folder);
  EXPECT_EQ(reader.GetInt("during"), 2);
  EXPECT_EQ(reader.GetInt("later"), 3);
}

TEST(PreferenceStore, SavesThatFailedAreReportedAtTheEndOfTheRun) {
  SKIP_IN_BROWSER_BUILD("file-size limits");
  TempFolder folder;
  PreferenceStore store = OpenIn(folder);
  store.SetInt("StageNum", 1);
  ASSERT_TRUE(store.CommitFrame());
  EXPECT_FALSE(store.ReportLostWrites()) << "nothing to say while all is saved";

  // The disk fills up: the journal cannot grow.
  LogCapture log;
  bool failed = false;
  bool reported = false;
  {
    // Limits files to the present size of the journal, so a commit that has to make it longer
    // fails. The limit ends with the block.
    test::FileSizeLimit full(std::filesystem::file_size(folder / (std::string(PreferenceStore::kFileName) + "-wal")));
    ASSERT_TRUE(full.Ok());
    for (int stage = 2; stage < 50 && !failed; ++stage) {
      // A new number and a new label of 3000 bytes in each round make sure that there is something
      // to write, since setting an unchanged value leaves nothing pending.
      store.SetInt("StageNum", stage);
      store.SetString("Label" + std::to_string(stage), std::string(3000, 'x'));
      failed = !store.CommitFrame();
    }
    // Asked while the limit is still in force, so the failed writes cannot have been stored in the
    // meantime.
    reported = store.ReportLostWrites();
  }
  ASSERT_TRUE(failed) << "the limit never stopped a commit";
  EXPECT_TRUE(reported);
  // The frame that failed held at least two writes, the stage number and its label.
  EXPECT_GE(store.UnsavedWrites(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, std::to_string(store.UnsavedWrites()) +
                                                " preference writes could not be saved to '" +
                                                (folder / PreferenceStore::kFileName).string()));

  // Space again: the writes go out with the next commit and nothing is lost.
  ASSERT_TRUE(store.Save());
  log.Clear();
  EXPECT_FALSE(store.ReportLostWrites());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(PreferenceStore, AStoreKeptInMemoryCountsWhatItCouldNotKeep) {
  PreferenceStore store;
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.CommitFrame();
  // The same key counts again because the earlier frame is already over: 2 + 1 = 3 writes, though
  // only two keys exist.
  store.SetInt("a", 3);
  store.CommitFrame();
  EXPECT_EQ(store.UnsavedWrites(), 3u) << "two keys in one frame, one in the next";
  LogCapture log;
  EXPECT_TRUE(store.ReportLostWrites());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "3 preference writes of this run not stored"));
}

TEST(PreferenceStore, DestroyingTheStoreCommitsWhatIsPending) {
  TempFolder folder;
  {
    PreferenceStore store = OpenIn(folder);
    store.SetInt("unsaved", 9);
  }
  // No commit was called above, so the value can only have been written when the store was
  // destroyed.
  EXPECT_EQ(OpenIn(folder).GetInt("unsaved"), 9);
}

TEST(PreferenceStore, MovedStoreKeepsPendingWritesAndItsFile) {
  TempFolder folder;
  PreferenceStore first = OpenIn(folder);
  first.SetInt("a", 1);
  // The delete does not cancel out with the set before it. It stays pending as a delete, and
  // together with "b" that makes the two pending writes counted below.
  first.DeleteKey("a");
  first.SetInt("b", 2);
  PreferenceStore second = std::move(first);
  // Starts as an empty store so that move assignment is covered as well as the move construction
  // above.
  PreferenceStore third;
  third = std::move(second);
  EXPECT_TRUE(third.IsPersistent());
  EXPECT_EQ(third.PendingCount(), 2u);
  EXPECT_TRUE(third.CommitFrame());
  // The helper expects the folder to be in use, which also shows that the lock moved along with
  // the store.
  PreferenceStore reader = ReadAsAnotherGame(folder);
  EXPECT_FALSE(reader.HasKey("a"));
  EXPECT_EQ(reader.GetInt("b"), 2);
}

TEST(PreferenceStore, InMemoryStoreNeverClaimsDurability) {
  PreferenceStore store;
  store.SetInt("a", 1);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_FALSE(store.CommitFrame());
  // Differs from a failed commit on a store with a file, which keeps its writes pending: with no
  // file to try again, nothing stays pending, but the result is still false.
  EXPECT_EQ(store.PendingCount(), 0u);
  EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
}  // namespace engine
