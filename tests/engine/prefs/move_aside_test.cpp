/*
 * Checks that MoveAside renames a store file, with the companion files that exist, to a name
 * carrying the given moment in UTC. The moment is passed in, so the expected names are fixed.
 */
#include "engine/prefs/detail/move_aside.h"

#include <gtest/gtest.h>

#include "tests/engine/prefs/temp_folder.h"

namespace engine::detail {
namespace {

using engine::testing::ReadBytes;
using engine::testing::TempFolder;
using engine::testing::WriteBytes;

// 2026-12-29 23:15:00 UTC
const auto kMoment = std::chrono::system_clock::from_time_t(1798586100);

TEST(MoveAside, RenamesTheStoreAndItsCompanionsWithATimestamp) {
  TempFolder folder;
  const auto file = folder / "prefs.sqlite3";
  WriteBytes(file, "main");
  // A -wal file but no -shm file is written, to cover both a present and an absent companion.
  WriteBytes(file.string() + "-wal", "wal");
  std::string error;
  const auto moved = MoveAside(file, kMoment, error);
  EXPECT_EQ(moved, folder / "prefs.sqlite3.corrupt-20261229-231500") << error;
  EXPECT_EQ(ReadBytes(moved), "main");
  // The suffix goes after the new name, so the companion still matches the moved store.
  EXPECT_EQ(ReadBytes(moved.string() + "-wal"), "wal");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(moved.string() + "-shm")) << "no companion is invented";
}

TEST(MoveAside, SecondStoreInTheSameSecondGetsItsOwnName) {
  TempFolder folder;
  const auto file = folder / "prefs.sqlite3";
  std::string error;
  WriteBytes(file, "first");
  const auto first = MoveAside(file, kMoment, error);
  // The first move freed the original name, so it can be written again. The same moment gives the
  // same timestamp, and the second move must add -2 instead of overwriting the first.
  WriteBytes(file, "second");
  const auto second = MoveAside(file, kMoment, error);
  EXPECT_EQ(second, folder / "prefs.sqlite3.corrupt-20261229-231500-2");
  EXPECT_EQ(ReadBytes(first), "first");
  EXPECT_EQ(ReadBytes(second), "second");
}

}  // namespace
}  // namespace engine::detail
