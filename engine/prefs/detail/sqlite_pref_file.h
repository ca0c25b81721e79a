#pragma once
// Internal to engine/prefs (and its tests): the SQLite file behind a PreferenceStore. The only
// place that talks to sqlite; the store above it owns the in-memory map and the pending writes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/detail/store_lock.h"
#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

using PrefRow = std::pair<std::string, PrefValue>;

struct PrefFileError {
  /// Corrupt: the file is not a usable store of ours and should be moved aside.
  /// Unavailable: the file may be fine but cannot be opened for writing here (permissions, I/O).
  enum class Kind { None, Corrupt, Unavailable };
  Kind kind = Kind::None;
  std::string message;
};

class SqlitePrefFile {
 public:
  struct OpenResult {
    std::unique_ptr<SqlitePrefFile> file;  ///< null on failure
    std::vector<PrefRow> rows;             ///< every stored value, in key order
    PrefFileError error;
  };

  /// Opens `path` read-write, checks it and loads every row. A missing store, or an empty file
  /// left by a first start that did not finish, is made anew (built under a temporary name and
  /// renamed into place, so a store under the real name is always whole). Any other file must be
  /// a store of ours that passes SQLite's check; a symbolic link is refused, never followed.
  static OpenResult Open(const std::filesystem::path& path);
  /// Reads the rows of a store that cannot be opened for writing, without touching it or its
  /// folder; the file is never left changed.
  static OpenResult ReadSnapshot(const std::filesystem::path& path);
  /// Reads the rows of a store that another game keeps open, through SQLite's own locks, so its
  /// commits are seen whole; nothing is written.
  static OpenResult ReadShared(const std::filesystem::path& path);

  ~SqlitePrefFile();
  SqlitePrefFile(const SqlitePrefFile&) = delete;
  SqlitePrefFile& operator=(const SqlitePrefFile&) = delete;

  /// One write transaction: Begin, any Put/Erase, then Commit; Abort rolls back after a failure.
  /// Each returns false on failure, with the reason in LastError().
  bool Begin(bool eraseAll);
  bool Put(std::string_view key, const PrefValue& value);
  bool Erase(std::string_view key);
  bool Commit();
  void Abort();
  const std::string& LastError() const { return lastError_; }
  /// Keeps the folder's lock for as long as the file is open.
  void KeepLock(StoreLock lock) { lock_ = std::move(lock); }

 private:
  SqlitePrefFile() = default;
  /// Open's work on a file that exists; `nothingCommitted` when it holds no table and no id.
  static OpenResult OpenExisting(const std::filesystem::path& path, bool& nothingCommitted);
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
