#pragma once
// The persistent key-value store of int, float and string preferences. Reads come from memory;
// writes are gathered during a frame and made durable together by CommitFrame (or Save).
// Main thread only.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace engine {

namespace detail {
class PrefFile;
}

struct PrefsOpenResult;

class PreferenceStore {
 public:
  /// Longest key plus value accepted by a Set call (bytes); longer writes are refused.
  static constexpr size_t kMaxEntryBytes = size_t{64} << 20;

  /// Opens `<folder>/prefs.sqlite3`, creating the folder when missing. Never fails: a corrupt file
  /// is moved aside for a fresh one, and a folder that cannot hold a store gives a store kept in
  /// memory only. The result says which happened.
  static PrefsOpenResult Open(const std::filesystem::path& folder);
  static constexpr const char* kFileName = "prefs.sqlite3";
  /// Beside the store: the lock of the game that keeps it (never removed; an flock, not the file,
  /// is the lock).
  static constexpr const char* kLockFileName = "prefs.sqlite3.lock";

  /// A store kept in memory only: nothing survives it.
  PreferenceStore();
  /// Commits what is still pending.
  ~PreferenceStore();
  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;

  /// A key that holds another kind of value reads as `def`, like a missing key.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  void SetInt(std::string_view key, int value);
  /// NaN cannot be stored (SQLite turns it into NULL), so it is refused with a warning.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every pending set and delete in one transaction. The runtime calls it at the end of
  /// each frame. Returns true when all writes so far are durable; on failure they stay pending
  /// and are retried by the next call.
  bool CommitFrame();
  /// Commits now (same as CommitFrame), for writes that must not wait for the frame's end.
  bool Save();
  /// Writes of this run that are not on disk: those still pending in a store whose commits fail,
  /// and every write made to a store kept in memory (counted once per frame that changed a key).
  size_t UnsavedWrites() const { return file_ ? PendingCount() : unsaved_; }
  /// Says at the end of a run what it could not store: an error, and true, when saves failed or
  /// the store could not be kept (the run's progress is lost); a warning, and false, when another
  /// game kept the folder's store (this run was told so at its start). Nothing when all is saved.
  bool ReportLostWrites() const;

  /// False for a store kept in memory only.
  bool IsPersistent() const { return file_ != nullptr; }
  /// Where the store lives; empty for a store kept in memory only.
  const std::filesystem::path& Path() const { return path_; }
  /// Number of keys that hold a value.
  size_t Count() const { return count_; }
  /// Sets and deletes not yet committed.
  size_t PendingCount() const { return pending_.size() + (eraseAll_ ? 1 : 0); }

 private:
  struct Entry {
    PrefValue value;
    bool present = false;  ///< false: deleted this frame, the row is still in the file
    bool pending = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  template <typename T>
  const T* Find(std::string_view key) const;
  bool Writable(std::string_view call, std::string_view key, size_t valueBytes) const;
  void Store(std::string_view key, PrefValue value);
  void MarkPending(Map::value_type& entry);
  bool WriteBatch();
  void TakeFrom(PreferenceStore& other);
  void TakeRows(std::vector<std::pair<std::string, PrefValue>> rows);

  Map entries_;
  /// Entries touched since the last commit; map nodes keep their address across rehashes.
  std::vector<Map::value_type*> pending_;
  bool eraseAll_ = false;
  size_t count_ = 0;
  bool commitFailing_ = false;
  std::unique_ptr<detail::PrefFile> file_;
  std::filesystem::path path_;
  size_t unsaved_ = 0;
  /// Why a store is kept in memory; another game's lock is no failure of this one.
  std::string memoryReason_ = "the store is kept in memory only";
  bool inUseElsewhere_ = false;
};

enum class PrefsOpenStatus {
  Opened,      ///< the store in the folder, as it was left
  Recovered,   ///< the old file was unreadable: moved aside, a fresh store is used
  MemoryOnly,  ///< no store can be kept in the folder: values last for this run only
  InUse,       ///< another game keeps the folder's store: its values are read, this run's last for the run
};

struct PrefsOpenResult {
  PreferenceStore store;
  PrefsOpenStatus status = PrefsOpenStatus::Opened;
  /// What went wrong when status is not Opened (also logged as an error).
  std::string error;
  /// Where a broken store was moved to; empty when none was.
  std::filesystem::path movedAside;
};

}  // namespace engine
