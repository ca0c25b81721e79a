#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

constexpr int kSlots = 40;  // int keys written by every frame, besides the float, string and counter

std::string SlotKey(int i) { return "slot" + std::to_string(i); }
std::string Label(int frame) { return "frame-" + std::to_string(frame) + std::string(200, '.'); }

/// The child: continues the frame count found in the store, writes one whole frame per commit and
/// reports each committed frame number on `reportFd`, until it is killed.
[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& folder, int reportFd) {
  PrefsOpenResult opened = PreferenceStore::Open(folder);
  if (opened.status != PrefsOpenStatus::Opened) _exit(3);
  PreferenceStore& store = opened.store;
  for (int frame = store.GetInt("frame", 0) + 1; frame < 1'000'000; ++frame) {
    for (int i = 0; i < kSlots; ++i) store.SetInt(SlotKey(i), frame);
    store.SetFloat("half", static_cast<float>(frame) * 0.5f);
    store.SetString("label", Label(frame));
    store.SetInt("frame", frame);
    if (!store.CommitFrame()) _exit(4);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(5);
  }
  _exit(6);
}

/// Forks the writer of WriteFramesUntilKilled; `reports` gets the reading end of its reports.
pid_t StartWriter(const std::filesystem::path& folder, int& reports) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    WriteFramesUntilKilled(folder, fds[1]);
  }
  close(fds[1]);
  reports = fds[0];
  return child;
}

/// Reads reported frame numbers until `wanted` have arrived (or the pipe closes); the last one is kept.
int ReadReports(int fd, int wanted, int& last) {
  int got = 0;
  while (wanted < 0 || got < wanted) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 10'000) <= 0) break;
    int frame = 0;
    if (read(fd, &frame, sizeof frame) != sizeof frame) break;
    last = frame;
    ++got;
  }
  return got;
}

TEST(PreferenceStoreKill, KillDuringWritesLosesAtMostTheFrameInProgress) {
  TempFolder folder;
  std::mt19937 random(20261229);
  int previousFrame = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int reports = -1;
    const pid_t child = StartWriter(folder.Path(), reports);
    ASSERT_GE(child, 0);
    int lastReported = previousFrame;
    const int framesBeforeKill = std::uniform_int_distribution<int>(1, 60)(random);
    ASSERT_EQ(ReadReports(reports, framesBeforeKill, lastReported), framesBeforeKill) << "the writer stalled";
    // Land the kill anywhere inside a frame: in the sets, the commit or between frames.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
    ReadReports(reports, -1, lastReported);
    close(reports);

    LogCapture log;
    PrefsOpenResult reopened = PreferenceStore::Open(folder.Path());
    ASSERT_EQ(reopened.status, PrefsOpenStatus::Opened) << reopened.error;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const PreferenceStore& store = reopened.store;
    const int frame = store.GetInt("frame", -1);
    EXPECT_GE(frame, lastReported) << "a committed frame was lost";
    EXPECT_LE(frame, lastReported + 1) << "only the frame in progress may be missing from the report";
    EXPECT_EQ(store.Count(), static_cast<size_t>(kSlots + 3));
    for (int i = 0; i < kSlots; ++i) ASSERT_EQ(store.GetInt(SlotKey(i), -1), frame) << SlotKey(i);
    EXPECT_EQ(store.GetFloat("half", -1.f), static_cast<float>(frame) * 0.5f);
    EXPECT_EQ(store.GetString("label"), Label(frame));
    EXPECT_GT(frame, previousFrame);
    previousFrame = frame;
  }
}

/// Names in `folder` that say a store was taken for a damaged one.
std::vector<std::string> MovedAside(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      names.push_back(entry.path().filename().string());
  return names;
}

TEST(PreferenceStoreKill, AKillAnywhereInAFirstStartLeavesNoStoreThatLooksDamaged) {
  std::mt19937 random(20270102);
  int killedEarly = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    int reports = -1;
    const pid_t child = StartWriter(folder.Path(), reports);
    ASSERT_GE(child, 0);
    // The creation of the store takes a few milliseconds: land the kill anywhere inside it.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    int lastReported = 0;
    if (ReadReports(reports, -1, lastReported) == 0) ++killedEarly;
    close(reports);

    LogCapture log;
    PrefsOpenResult reopened = PreferenceStore::Open(folder.Path());
    EXPECT_EQ(reopened.status, PrefsOpenStatus::Opened) << reopened.error;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(MovedAside(folder.Path()), std::vector<std::string>{});
    EXPECT_GE(reopened.store.GetInt("frame", 0), lastReported) << "a committed frame was lost";
    reopened.store.SetInt("after", 1);
    EXPECT_TRUE(reopened.store.CommitFrame());
  }
  EXPECT_GT(killedEarly, 5) << "the kills should land before the first commit often enough to test it";
}

}  // namespace
}  // namespace engine
