#pragma once
// Internal to engine/prefs (and its tests): where a PreferenceStore's writes go. The store owns the
// values in memory and the pending writes; a file only writes batches. The desktop's is an SQLite
// file (sqlite_pref_file.h), the browser build's IndexedDB (indexeddb/indexeddb_pref_file.h).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace engine::detail {

using PrefRow = std::pair<std::string, PrefValue>;

struct PrefFileError {
  /// Corrupt: the file is not a usable store of ours and should be moved aside.
  /// Unavailable: the file may be fine but cannot be opened for writing here (permissions, I/O).
  enum class Kind { None, Corrupt, Unavailable };
  Kind kind = Kind::None;
  std::string message;
};

class PrefFile {
 public:
  virtual ~PrefFile() = default;
  /// One write transaction: Begin, any Put/Erase, then Commit; Abort rolls back after a failure.
  /// Each returns false on failure, with the reason in LastError().
  virtual bool Begin(bool eraseAll) = 0;
  virtual bool Put(std::string_view key, const PrefValue& value) = 0;
  virtual bool Erase(std::string_view key) = 0;
  virtual bool Commit() = 0;
  virtual void Abort() = 0;
  virtual const std::string& LastError() const = 0;
};

struct PrefFileOpened {
  std::unique_ptr<PrefFile> file;  ///< null on failure
  std::vector<PrefRow> rows;       ///< every stored value
  PrefFileError error;
};

}  // namespace engine::detail
