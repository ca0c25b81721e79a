// Two games on one data folder: one keeps the store, the other plays with what is stored and keeps
// nothing, so neither loses the other's progress.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(PreferenceStoreInstances, ASecondGameReadsTheStoreAndKeepsNothingOfItsOwn) {
  TempFolder folder;
  PrefsOpenResult first = PreferenceStore::Open(folder.Path());
  ASSERT_EQ(first.status, PrefsOpenStatus::Opened) << first.error;
  first.store.SetInt("StageNum", 3);
  ASSERT_TRUE(first.store.CommitFrame());

  // Capturing starts after the first open, so the single warning counted below belongs to the
  // second.
  LogCapture log;
  PrefsOpenResult second = PreferenceStore::Open(folder.Path());
  EXPECT_EQ(second.status, PrefsOpenStatus::InUse);
  EXPECT_EQ(log.Count(LogLevel::Warn), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "Another game is running on the data folder")) << second.error;
  EXPECT_FALSE(second.store.IsPersistent());
  EXPECT_EQ(second.store.GetInt("StageNum"), 3) << "it plays on from the stored progress";
  second.store.SetInt("StageNum", 9);
  second.store.SetInt("Coins", 5);
  // The writes live in memory only: two keys were set, so two writes remain unsaved.
  EXPECT_FALSE(second.store.CommitFrame());
  EXPECT_EQ(second.store.UnsavedWrites(), 2u);
  // Drops the warning from opening, so the next check sees just what ReportLostWrites logs.
  log.Clear();
  EXPECT_FALSE(second.store.ReportLostWrites()) << "no failure: the run was told at its start";
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "2 preference writes of this run not stored")) << log.Lines().size();

  // The second store is still open here and must not block the first from writing.
  first.store.SetInt("StageNum", 4);
  EXPECT_TRUE(first.store.CommitFrame()) << "the keeper is not disturbed";
  // Assigning an empty result destroys the store and releases its lock. Without this, the next
  // Open in this same process would report InUse.
  first = {};
  second = {};
  PrefsOpenResult later = PreferenceStore::Open(folder.Path());
  EXPECT_EQ(later.status, PrefsOpenStatus::Opened) << "the lock goes with the store that held it";
  EXPECT_EQ(later.store.GetInt("StageNum"), 4);
  EXPECT_FALSE(later.store.HasKey("Coins"));
}

/// A child process: waits for the start signal on `go`, opens the store, writes its own number
/// and exits with the status it got (0 Opened, 1 InUse, 2 anything else).
[[noreturn]] void RaceToTheStore(const std::filesystem::path& folder, int go, int id) {
  char start = 0;
  // Blocks until the parent writes. If the parent closes the pipe without a signal, read returns 0
  // and the child exits with 3, which the parent counts as a failure.
  if (read(go, &start, 1) != 1) _exit(3);
  PrefsOpenResult opened = PreferenceStore::Open(folder);
  opened.store.SetInt("who", id);
  // The key carries the child's number, so neither game overwrites the other's mark, as happens
  // with "who".
  opened.store.SetInt("frame" + std::to_string(id), 1);
  opened.store.CommitFrame();
  const int code = opened.status == PrefsOpenStatus::Opened ? 0 : opened.status == PrefsOpenStatus::InUse ? 1 : 2;
  // _exit runs no destructors, so the store has to be closed by hand first.
  opened = {};
  _exit(code);
}

TEST(PreferenceStoreInstances, TwoGamesStartedTogetherOnAFreshFolderNeverLoseTheStore) {
  // The outcome depends on timing, so the race is repeated, each time on a fresh folder.
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    TempFolder folder;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int id = 1; id <= 2; ++id) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // While a child held its own copy of the write end, it could never see the pipe close.
        close(go[1]);
        RaceToTheStore(folder.Path(), go[0], id);
      }
      children.push_back(child);
    }
    close(go[0]);
    // One byte for each child, sent when both exist, so they open the store as close together as
    // possible.
    ASSERT_EQ(write(go[1], "ss", 2), 2);
    close(go[1]);
    std::vector<int> kept;
    for (size_t i = 0; i < children.size(); ++i) {
      int status = 0;
      ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
      ASSERT_TRUE(WIFEXITED(status));
      // 0 and 1 are the two good outcomes, Opened and InUse.
      ASSERT_LT(WEXITSTATUS(status), 2) << "game " << i + 1 << " found no usable store";
      if (WEXITSTATUS(status) == 0) kept.push_back(static_cast<int>(i) + 1);
    }
    // Both children may have kept the store: if one finishes before the other opens it, both exit
    // with 0. So kept can hold one or two numbers, and the mark of each is checked below.
    ASSERT_FALSE(kept.empty()) << "one of the two keeps the store";
    LogCapture log;
    PrefsOpenResult after = PreferenceStore::Open(folder.Path());
    EXPECT_EQ(after.status, PrefsOpenStatus::Opened) << after.error;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (int id : kept) EXPECT_EQ(after.store.GetInt("frame" + std::to_string(id)), 1) << "game " << id << "'s progress";
    // A .corrupt- name would mean that one game took the store the other was just creating for a
    // damaged one and moved it aside.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace engine
