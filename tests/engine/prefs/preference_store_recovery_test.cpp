/*
 * Puts store folders into damaged, half-made, linked or unwritable states and checks what
 * `PreferenceStore::Open` makes of them. A test shapes the folder first, starts a `LogCapture`
 * where it counts error lines, then opens and checks the status, the moved file and the values.
 * Three results matter: Recovered when a broken file is moved aside, Opened when the leftovers are
 * no damage, and MemoryOnly when the place cannot be used or written. A store has to be closed
 * before its file is damaged, compared or reopened, so many stores live in a block of their own.
 * Permission checks run in a forked child that reports failures as bits of its exit status.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/temp_folder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/browser_skip.h"

namespace engine {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

/// A store of several pages, closed cleanly so everything sits in the main file.
void WriteHealthyStore(const TempFolder& folder) {
  // Moves the store out of the temporary result, so it is destroyed when this function returns and
  // no open handle is left when a test damages the file.
  PreferenceStore store = PreferenceStore::Open(folder.Path()).store;
  // The values alone take 300 * 40 = 12,000 bytes, so the file reaches well past byte 8192 and the
  // damage at offset 4096 replaces existing content.
  for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
  ASSERT_TRUE(store.Save());
}

// The standard fixes the number sequence of `std::mt19937`, so the same size and seed give the
// same bytes again. A test can therefore compare a file with a second call instead of keeping a
// copy.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Has to return void because the ASSERT_ macros leave a function without a value. SQLite creates
// the file if it is missing, which the cases that remove the store first depend on.
void ExecSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

/// "prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS"
bool IsStampedName(const std::string& name) {
  // The prefix is built from `kFileName`, so the check follows a change of the store's name.
  const std::string prefix = std::string(PreferenceStore::kFileName) + ".corrupt-";
  // `substr` throws when it starts past the end, so the start is capped at the name's length. A
  // name shorter than the prefix gives an empty stamp, which the size check then turns down.
  const std::string_view stamp = std::string_view(name).substr(std::min(name.size(), prefix.size()));
  // `rfind` from position 0 can match only at the start of the name. The stamp has 8 digits, a
  // dash and 6 digits, which makes 15 characters with the dash at index 8: "20300102-030405"
  // passes, "20300102030405" does not.
  if (name.rfind(prefix, 0) != 0 || stamp.size() != 15 || stamp[8] != '-') return false;
  // Index 8 is the dash checked above. The cast is needed because `isdigit` is undefined for
  // negative values, which a plain char can hold.
  for (size_t i = 0; i < stamp.size(); ++i)
    if (i != 8 && !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
  return true;
}

// One way to break a store. `apply` gets the path of the closed main file and may rewrite it, cut
// it or replace it, but has to leave a file there, since the test reads its bytes afterwards.
struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path& file)> apply;
};

// Each entry starts from a fresh copy of the healthy store and has to end as Recovered. A state
// that should open normally belongs in the cases of the unfinished first start instead.
const Damage kDamages[] = {
    {"garbage over the whole file",
     [](const auto& file) { WriteBytes(file, RandomBytes(std::filesystem::file_size(file), 1)); }},
    {"garbage over a table page",
     [](const auto& file) {
       std::string bytes = ReadBytes(file);
       // Replaces bytes 4096 to 8191 and keeps the file's length. With 4096-byte pages that is the
       // second page, so the header in the first one still reads as a valid SQLite file.
       bytes.replace(4096, 4096, RandomBytes(4096, 2));
       WriteBytes(file, bytes);
     }},
    {"truncated file",
     [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 100); }},
    // Not a first start cut short: that leaves an empty main file, this one has a header and pages.
    {"an SQLite file with no table and no id",
     [](const auto& file) {
       // The healthy store has to go first, or the statements would run inside it and its own
       // table would remain.
       std::filesystem::remove(file);
       // Creating and dropping a table makes SQLite write a real header and page, so the file is
       // not empty although its schema is.
       ExecSql(file, "CREATE TABLE t(x); DROP TABLE t; VACUUM");
     }},
    {"a header with garbage pages and no table",
     [](const auto& file) {
       std::string bytes = ReadBytes(file);
       // An SQLite file starts with a 100-byte header. Only that part survives here, so the file
       // is recognised as a database while its schema and pages are unreadable.
       bytes.replace(100, bytes.size() - 100, RandomBytes(bytes.size() - 100, 6));
       WriteBytes(file, bytes);
     }},
    {"not an SQLite file", [](const auto& file) { WriteBytes(file, std::string(5000, 'z') + "\nplain text\n"); }},
    {"another program's table layout",
     [](const auto& file) {
       // Starts from no file, so the table made next has its own columns and the application id
       // stays at SQLite's default of 0.
       std::filesystem::remove(file);
       ExecSql(file, "CREATE TABLE prefs(k TEXT, v INTEGER); INSERT INTO prefs VALUES('a', 1)");
     }},
    {"our id with another table layout",
     [](const auto& file) {
       std::filesystem::remove(file);
       // Sets the id and the version along with the table, so neither of them gives the file away
       // and the difference lies in the table's layout.
       ExecSql(file,
               "PRAGMA application_id=1347449446; PRAGMA user_version=1; "
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
     }},
    {"a newer schema version", [](const auto& file) { ExecSql(file, "PRAGMA user_version=2"); }},
};

// Runs each damage in its own folder through the whole cycle: healthy store, damage, recovery, a
// write to the fresh store and a clean reopen. The last step shows that recovery happens once and
// is not repeated at the next start.
TEST(PreferenceStoreRecovery, DamagedStoreIsMovedAsideAndAFreshOneWorks) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    WriteHealthyStore(folder);
    const std::filesystem::path file = folder / PreferenceStore::kFileName;
    damage.apply(file);
    // Has to be read after the damage and before `Open`, which moves the file to another name. The
    // copy is what the moved file is compared with.
    const std::string damagedBytes = ReadBytes(file);

    LogCapture log;
    PrefsOpenResult result = PreferenceStore::Open(folder.Path());
    EXPECT_EQ(result.status, PrefsOpenStatus::Recovered);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(IsStampedName(result.movedAside.filename().string())) << result.movedAside;
    EXPECT_EQ(ReadBytes(result.movedAside), damagedBytes) << "the broken file is kept as it was";

    PreferenceStore& store = result.store;
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.Count(), 0u);
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.CommitFrame());
    // Replaces the result with an empty one, which closes the store. Without this the reopen below
    // would meet a store still in use. The reference `store` must not be used for the old store
    // from here on.
    result = {};
    // A second capture is needed because the first one already holds the error line of the
    // recovery.
    LogCapture reopenLog;
    PrefsOpenResult reopened = PreferenceStore::Open(folder.Path());
    EXPECT_EQ(reopened.status, PrefsOpenStatus::Opened) << reopened.error;
    EXPECT_EQ(reopened.store.GetInt("fresh"), 1);
    EXPECT_EQ(reopenLog.Count(LogLevel::Error), 0);
  }
}

// SQLite finds a journal by the name of its database. A "-wal" or "-shm" left behind by the broken
// store would therefore sit beside the fresh one of the same name, and this test checks that its
// content never shows up there.
TEST(PreferenceStoreRecovery, JournalBesideABrokenStoreNeverReachesTheFreshOne) {
  TempFolder folder;
  const std::filesystem::path file = folder / PreferenceStore::kFileName;
  WriteBytes(file, "not a database at all");
  WriteBytes(file.string() + "-wal", RandomBytes(5000, 3));
  // 32768 bytes is the size of one block of SQLite's WAL index, so the garbage is as long as a
  // real "-shm" file.
  WriteBytes(file.string() + "-shm", RandomBytes(32768, 4));
  {
    LogCapture log;
    PrefsOpenResult result = PreferenceStore::Open(folder.Path());
    ASSERT_EQ(result.status, PrefsOpenStatus::Recovered);
    EXPECT_EQ(result.store.Count(), 0u);
    result.store.SetInt("fresh", 1);
    EXPECT_TRUE(result.store.CommitFrame());
  }
  // The block above has closed the recovered store, so this open reads from disk what it
  // committed.
  LogCapture log;
  PrefsOpenResult reopened = PreferenceStore::Open(folder.Path());
  EXPECT_EQ(reopened.status, PrefsOpenStatus::Opened) << reopened.error;
  // Exactly the one key written after the recovery: nothing came in from the garbage journal.
  EXPECT_EQ(reopened.store.Count(), 1u);
  EXPECT_EQ(reopened.store.GetInt("fresh"), 1);
}

// One state of a folder in which no store was ever finished. `leave` runs in an empty folder and
// gets the path where the store would be.
struct Unfinished {
  const char* name;
  std::function<void(const std::filesystem::path& file)> leave;  ///< what a cut-short first start left
};

// The counterpart of the damage table: nothing was ever committed in these folders, so the start
// has to count as a normal one, with status Opened, no error line and no file moved aside.
TEST(PreferenceStoreRecovery, WhatAnUnfinishedFirstStartLeftIsNoDamage) {
  const Unfinished cases[] = {
      {"an empty store (an older build killed before its first commit)", [](const auto& file) { WriteBytes(file, ""); }},
      {"an empty store and a journal with no commit in it",
       [](const auto& file) {
         WriteBytes(file, "");
         // Too short for a commit with 4096-byte pages: a WAL needs a 32-byte header, a 24-byte
         // frame header and the page, 4152 bytes in all, before its first frame is whole.
         WriteBytes(file.string() + "-wal", RandomBytes(3000, 7));
       }},
      {"the temporary store of a creation cut short, and no store",
       [](const auto& file) {
         // Gives ".prefs.sqlite3.new" in the store's folder. The listing at the end of the test
         // requires this file and its "-journal" to be gone.
         const std::filesystem::path temp = file.parent_path() / ("." + file.filename().string() + ".new");
         WriteBytes(temp, RandomBytes(4096, 8));
         WriteBytes(temp.string() + "-journal", RandomBytes(512, 9));
       }},
  };
  for (const Unfinished& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path file = folder / PreferenceStore::kFileName;
    c.leave(file);
    LogCapture log;
    PrefsOpenResult result = PreferenceStore::Open(folder.Path());
    EXPECT_EQ(result.status, PrefsOpenStatus::Opened) << result.error;
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "nothing to report as corrupt";
    EXPECT_TRUE(result.store.IsPersistent());
    result.store.SetInt("StageNum", 2);
    EXPECT_TRUE(result.store.CommitFrame());
    // Closes the store before the folder is listed. SQLite removes "-wal" and "-shm" when the last
    // connection closes, and with the store still open they would appear among the names.
    result = {};
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order. The expected list has to be in sorted order too.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{PreferenceStore::kFileName, PreferenceStore::kLockFileName}))
        << "no store moved aside, no temporary file left";
    EXPECT_EQ(PreferenceStore::Open(folder.Path()).store.GetInt("StageNum"), 2);
  }
}

// Anything at the store's path that is not a regular file has to lead to a store in memory: not
// followed, not opened and not moved aside as damage either.
TEST(PreferenceStoreRecovery, ALinkOrASpecialFileInTheStoresPlaceIsNeverFollowedNorWaitedOn) {
  SKIP_IN_BROWSER_BUILD("a page's file system has no pipes or links");
  TempFolder temp;
  const std::filesystem::path elsewhere = temp / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  {
    // The end of the block commits the value and closes the store, so the bytes read next are the
    // final state of the outside file.
    PreferenceStore outside = PreferenceStore::Open(elsewhere).store;
    outside.SetInt("StageNum", 7);
  }
  const std::string outsideBytes = ReadBytes(elsewhere / PreferenceStore::kFileName);
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
  };
  // Both links point into `elsewhere`, where the checks after the loop look for changes. Opening a
  // pipe for reading normally blocks until a writer comes, so an `Open` that waited on it would
  // show as a test that hangs.
  const Case cases[] = {
      {"a link to nothing", [&](const auto& file) { std::filesystem::create_symlink(elsewhere / "new.sqlite3", file); }},
      {"a link to a store outside",
       [&](const auto& file) { std::filesystem::create_symlink(elsewhere / PreferenceStore::kFileName, file); }},
      {"a named pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name doubles as the folder's name, so names have to be unique and must not
    // contain a slash.
    const std::filesystem::path folder = temp / c.name;
    std::filesystem::create_directory(folder);
    c.make(folder / PreferenceStore::kFileName);
    LogCapture log;
    PrefsOpenResult result = PreferenceStore::Open(folder);
    EXPECT_EQ(result.status, PrefsOpenStatus::MemoryOnly);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(result.movedAside.empty());
    EXPECT_EQ(result.store.Count(), 0u);
    result.store.SetInt("StageNum", 1);
    // The value is set in memory only. A true result would claim that it was stored behind the
    // link or in the pipe.
    EXPECT_FALSE(result.store.CommitFrame());
  }
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "new.sqlite3")) << "no store was made where a link points";
  EXPECT_TRUE(ReadBytes(elsewhere / PreferenceStore::kFileName) == outsideBytes) << "nor was one written there";
}

TEST(PreferenceStoreRecovery, AFirstStartOnAFullDiskLeavesNothingForTheNextOneToCallCorrupt) {
  SKIP_IN_BROWSER_BUILD("file-size limits");
  TempFolder folder;
  // The disk is too full for the store's first page.
  PrefsOpenResult full = [&] {
    // No file can grow past 1024 bytes, less than one 4096-byte page. The limit ends with the
    // lambda, so the result is checked and the next start runs with normal limits.
    test::FileSizeLimit limit(1024);
    EXPECT_TRUE(limit.Ok());
    LogCapture quiet;
    return PreferenceStore::Open(folder.Path());
  }();
  EXPECT_EQ(full.status, PrefsOpenStatus::MemoryOnly) << full.error;
  full.store.SetInt("StageNum", 1);
  // The result is left unchecked here. What counts is that the one write of this frame is on
  // record as lost, which the report below has to say.
  full.store.CommitFrame();
  {
    LogCapture log;
    EXPECT_TRUE(full.store.ReportLostWrites()) << "the lost progress is an error at the end of the run";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1 preference write of this run not stored")) << full.error;
  }
  // The store is destroyed before the folder is checked, so closing it must not create the file
  // either, although there is space again.
  full = {};
  EXPECT_FALSE(std::filesystem::exists(folder / PreferenceStore::kFileName)) << "no half-made store";

  LogCapture log;
  PrefsOpenResult next = PreferenceStore::Open(folder.Path());
  EXPECT_EQ(next.status, PrefsOpenStatus::Opened) << next.error;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Three folder levels are missing, so creating just the last one would not be enough.
TEST(PreferenceStoreRecovery, FolderIsCreatedWhenMissing) {
  TempFolder folder;
  const std::filesystem::path nested = folder / "a" / "b" / "prankpose";
  PrefsOpenResult result = PreferenceStore::Open(nested);
  EXPECT_EQ(result.status, PrefsOpenStatus::Opened) << result.error;
  EXPECT_EQ(result.store.Path(), nested / PreferenceStore::kFileName);
  EXPECT_TRUE(std::filesystem::is_regular_file(nested / PreferenceStore::kFileName));
}

// One folder in which no store can be made. `prepare` builds the obstacle inside the given
// temporary folder.
struct Unusable {
  const char* name;
  std::function<std::filesystem::path(const TempFolder&)> prepare;  ///< returns the folder to open
};

// Each case gets its own `TempFolder`, so two of them can both create "file" without a clash.
const Unusable kUnusable[] = {
    {"folder is a file",
     [](const TempFolder& t) {
       WriteBytes(t / "file", "x");
       return t / "file";
     }},
    {"folder inside a file",
     [](const TempFolder& t) {
       WriteBytes(t / "file", "x");
       return t / "file" / "prankpose";
     }},
    {"store path is a folder",
     [](const TempFolder& t) {
       // Creates "data" and, inside it, a folder with the store's own file name, so the parent is
       // usable but the store's path is taken.
       std::filesystem::create_directories(t / "data" / PreferenceStore::kFileName);
       return t / "data";
     }},
};

// A folder at fault must not stop the game: reads and writes work for the run, the problem is
// logged once, and a commit reports false because nothing reaches a disk.
TEST(PreferenceStoreRecovery, UnusableFolderGivesAWorkingStoreInMemory) {
  for (const Unusable& c : kUnusable) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const std::filesystem::path folder = c.prepare(temp);
    LogCapture log;
    PrefsOpenResult result = PreferenceStore::Open(folder);
    EXPECT_EQ(result.status, PrefsOpenStatus::MemoryOnly);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(result.movedAside.empty()) << "nothing is moved when the folder is at fault";
    PreferenceStore& store = result.store;
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.CommitFrame());
  }
}

TEST(PreferenceStoreRecovery, UnwritableStoreKeepsItsValuesForTheRun) {
  TempFolder folder;
  {
    // Without an explicit commit the value reaches the file when the store is destroyed at the end
    // of the block.
    PreferenceStore store = PreferenceStore::Open(folder.Path()).store;
    store.SetInt("StageNum", 12);
  }
  const std::filesystem::path file = folder / PreferenceStore::kFileName;
  // A "-shm" SQLite cannot create turns the file read-only, as a read-only folder would.
  std::filesystem::create_directory(file.string() + "-shm");
  const std::string before = ReadBytes(file);
  LogCapture log;
  PrefsOpenResult result = PreferenceStore::Open(folder.Path());
  EXPECT_EQ(result.status, PrefsOpenStatus::MemoryOnly);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(result.movedAside.empty());
  // Being unable to write does not mean being unable to read: the value comes from the file even
  // though the store now lives in memory.
  EXPECT_EQ(result.store.GetInt("StageNum"), 12);
  result.store.SetInt("StageNum", 13);
  // The value 13 must stay in memory, and the byte comparison below would show it if it had
  // reached the file.
  result.store.CommitFrame();
  EXPECT_EQ(ReadBytes(file), before) << "a store that cannot be written is left untouched";
}

/// Runs `body` in a child process without root's rights (which ignore folder permissions) and
/// returns its result: the bits of the checks that failed, 0 when all held.
int RunUnprivileged(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group has to be changed first, because after `setuid` the process has no right left to
    // do it. A user other than root is already bound by folder permissions and skips both calls.
    // The code 100 cannot be mistaken for failed checks, whose bits add up to 15 at most.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
    // `_exit` ends the child without running the destructors of objects copied from the parent, so
    // the child does not clean up the parent's `TempFolder`.
    _exit(body());
  }
  int status = 0;
  // A child ended by a signal has no exit code and gives -1, which fails the callers' comparison
  // with 0 just as a failed check does.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

/// A folder of the store that only its owner (root here) may change.
std::filesystem::path ReadOnlyDataFolder(const TempFolder& temp) {
  const std::filesystem::path folder = temp / "data";
  std::filesystem::create_directory(folder);
  // A child without root's rights has to pass through the temporary folder to reach "data", which
  // needs the execute bit for others.
  chmod(temp.Path().c_str(), 0755);
  return folder;
}

TEST(PreferenceStoreRecovery, ReadOnlyFolderGivesAStoreInMemoryWithItsValues) {
  SKIP_IN_BROWSER_BUILD("it needs a child process without root's rights");
  TempFolder temp;
  const std::filesystem::path folder = ReadOnlyDataFolder(temp);
  {
    PreferenceStore store = PreferenceStore::Open(folder).store;
    store.SetInt("StageNum", 4);
  }
  // Comes after the store is closed, since creating it needed a writable folder.
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  const int failed = RunUnprivileged([&] {
    LogCapture log;
    PrefsOpenResult result = PreferenceStore::Open(folder);
    // A failed EXPECT_ in the child would be recorded in the child's copy of the test state only,
    // so failures travel as bits. A result of 5, for example, is 1 + 4: wrong status and lost
    // value.
    int bits = 0;
    if (result.status != PrefsOpenStatus::MemoryOnly) bits |= 1;
    if (log.Count(LogLevel::Error) != 1) bits |= 2;
    if (result.store.GetInt("StageNum") != 4) bits |= 4;
    result.store.SetInt("StageNum", 5);
    if (result.store.CommitFrame()) bits |= 8;
    return bits;
  });
  EXPECT_EQ(failed, 0) << "1 status, 2 error lines, 4 value lost, 8 commit claimed";
  // Gives the owner write access back, so the store can be opened normally again.
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(PreferenceStore::Open(folder).store.GetInt("StageNum"), 4) << "the file itself is unchanged";
}

TEST(PreferenceStoreRecovery, ReadOnlyFolderAfterACrashShowsTheCommitsInTheJournal) {
  SKIP_IN_BROWSER_BUILD("it needs a child process without root's rights");
  TempFolder temp;
  const std::filesystem::path folder = ReadOnlyDataFolder(temp);
  {
    PreferenceStore store = PreferenceStore::Open(folder).store;
    store.SetInt("StageNum", 4);
  }
  // A run that dies after its commit: the new value is only in the WAL, never checkpointed.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens a connection of its own. The parent's store was closed before the fork, as
    // an SQLite connection must not be carried into a child process.
    PreferenceStore store = PreferenceStore::Open(folder).store;
    store.SetInt("StageNum", 7);
    store.SetInt("Coins", 30);
    // `_exit` skips the store's destructor, so the database is never closed and the committed
    // values stay in the journal.
    _exit(store.CommitFrame() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  const int failed = RunUnprivileged([&] {
    PrefsOpenResult result = PreferenceStore::Open(folder);
    int bits = 0;
    if (result.status != PrefsOpenStatus::MemoryOnly) bits |= 1;
    // Reading 4 here would mean that the main file was read without its journal.
    if (result.store.GetInt("StageNum") != 7) bits |= 2;
    if (result.store.GetInt("Coins") != 30) bits |= 4;
    return bits;
  });
  EXPECT_EQ(failed, 0) << "1 status, 2 old progress shown, 4 value lost";
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(PreferenceStore::Open(folder).store.GetInt("StageNum"), 7) << "the file and its journal are unchanged";
}

TEST(PreferenceStoreRecovery, BrokenStoreThatCannotBeMovedIsLeftAsItWas) {
  SKIP_IN_BROWSER_BUILD("it needs a child process without root's rights");
  TempFolder temp;
  const std::filesystem::path folder = ReadOnlyDataFolder(temp);
  const std::filesystem::path file = folder / PreferenceStore::kFileName;
  WriteBytes(file, RandomBytes(8192, 5));
  // Makes the file itself writable for the child, so that the folder alone stands in the way:
  // renaming a file needs write permission on its folder, not on the file.
  ASSERT_EQ(chmod(file.c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  const int failed = RunUnprivileged([&] {
    LogCapture log;
    PrefsOpenResult result = PreferenceStore::Open(folder);
    int bits = 0;
    if (result.status != PrefsOpenStatus::MemoryOnly) bits |= 1;
    if (log.Count(LogLevel::Error) != 1 || !log.Contains(LogLevel::Error, file.string())) bits |= 2;
    if (!result.movedAside.empty()) bits |= 4;
    result.store.SetInt("a", 1);
    if (result.store.GetInt("a") != 1) bits |= 8;
    return bits;
  });
  EXPECT_EQ(failed, 0) << "1 status, 2 error line, 4 claimed a move, 8 store unusable";
  // The same size and seed produce the original bytes again, so one comparison shows that the file
  // was neither moved nor changed.
  EXPECT_EQ(ReadBytes(file), RandomBytes(8192, 5));
}

}  // namespace
}  // namespace engine
