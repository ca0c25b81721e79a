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
#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

class SqlitePrefFile final : public PrefFile {
 public:
  /// Opens `path` read-write (creating it when missing), checks it and loads every row, in key order.
  static PrefFileOpened Open(const std::filesystem::path& path);
  /// Reads the rows of a store that cannot be opened for writing, without touching it or its
  /// folder; the file is never left changed.
  static PrefFileOpened ReadSnapshot(const std::filesystem::path& path);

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
};

}  // namespace engine::detail
