#pragma once
// Internal to engine/prefs (and its tests): the SQLite file behind a PreferenceStore. The only
// place that talks to sqlite; the store above it owns the in-memory map and the pending writes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/detail/pref_file.h"
#include "engine/prefs/detail/store_lock.h"
#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

class SqlitePrefFile final : public PrefFile {
 public:
  /// Opens `path` read-write, checks it and loads every row, in key order. A missing store, or an
  /// empty file left by a first start that did not finish, is made anew (built under a temporary
  /// name and renamed into place, so a store under the real name is always whole). Any other file
  /// must be a store of ours that passes SQLite's check; a symbolic link is refused, never followed.
  /// An opened file keeps the folder's `lock` for as long as it is open (released after closing).
  static PrefFileOpened Open(const std::filesystem::path& path, StoreLock& lock);
  /// Reads the rows of a store that cannot be opened for writing, without touching it or its
  /// folder; the file is never left changed.
  static PrefFileOpened ReadSnapshot(const std::filesystem::path& path);
  /// Reads the rows of a store that another game keeps open, through SQLite's own locks, so its
  /// commits are seen whole; nothing is written.
  static PrefFileOpened ReadShared(const std::filesystem::path& path);

  ~SqlitePrefFile() override;
  SqlitePrefFile(const SqlitePrefFile&) = delete;
  SqlitePrefFile& operator=(const SqlitePrefFile&) = delete;

  bool Begin(bool eraseAll) override;
  bool Put(std::string_view key, const PrefValue& value) override;
  bool Erase(std::string_view key) override;
  bool Commit() override;
  void Abort() override;
  const std::string& LastError() const override { return lastError_; }

 private:
  SqlitePrefFile() = default;
  /// Open's work on a file that exists; `nothingCommitted` when it holds no table and no id.
  static PrefFileOpened OpenExisting(const std::filesystem::path& path, StoreLock& lock, bool& nothingCommitted);
  bool Run(sqlite3_stmt* statement);
  bool Bound(int rc);
  bool Prepare();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::string lastError_;
  StoreLock lock_;
};

}  // namespace engine::detail
