/*
 * Keeps the preferences in a hash map that answers all reads, and passes changes to a file object
 * in batches. Open picks the backing (IndexedDB in a page, otherwise SQLite, or none) and loads
 * the stored rows into the map. Set and delete calls change the map at once and queue the touched
 * node in pending_. CommitFrame replays that queue as one transaction and clears it only on
 * success; with no file_ it just counts the writes in unsaved_.
 */
#include "engine/prefs/preference_store.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/prefs/detail/move_aside.h"
#include "engine/prefs/detail/sqlite_pref_file.h"
#if defined(__EMSCRIPTEN__)
#include "engine/prefs/indexeddb/indexeddb_pref_file.h"
#endif

namespace engine {

namespace {

/// Bit equality, so that -0.0 over 0.0 still counts as a change worth writing.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  // A change of kind counts as a change: int 1 over float 1.0 differs. Equal indexes also keep the
  // std::get<float> below from throwing.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

/// Keys in log lines are cut short: a runaway key must not flood the log.
std::string_view Shown(std::string_view key) { return key.substr(0, 64); }

}  // namespace

PrefsOpenResult PreferenceStore::Open(const std::filesystem::path& folder) {
  PrefsOpenResult result;
  auto memoryOnly = [&result](std::string error) {
    Log::Error("{}; preferences are kept in memory for this run only", error);
    result.status = PrefsOpenStatus::MemoryOnly;
    result.store.memoryReason_ = error;
    result.error = std::move(error);
  };
#if defined(__EMSCRIPTEN__)
  // In a page the store is the browser's IndexedDB, read before the program started; the unit
  // tests of the browser build run under node, without a page, and keep the SQLite file.
  if (detail::IndexedDbPrefFile::InPage()) {
    detail::PrefFileOpened opened = detail::IndexedDbPrefFile::Open();
    if (!opened.file) {
      memoryOnly("This browser keeps no progress (" + opened.error.message + ")");
      return result;
    }
    result.store.file_ = std::move(opened.file);
    result.store.path_ = detail::IndexedDbPrefFile::kPath;
    result.store.TakeRows(std::move(opened.rows));
    return result;
  }
#endif
  if (folder.empty()) {
    Log::Warn("PreferenceStore::Open with an empty folder: pass the data folder (DefaultDataFolder())");
    result.status = PrefsOpenStatus::MemoryOnly;
    result.error = "no folder given";
    return result;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    memoryOnly(fmt::format("Cannot create the preference folder '{}': {}", folder.string(), ec.message()));
    return result;
  }

  const std::filesystem::path file = folder / kFileName;
  // One game keeps a folder's store. A second one started on it plays with what is stored and
  // keeps nothing: waiting would look like a hang, and two writers lose each other's progress.
  detail::StoreLock lock = detail::StoreLock::Take(folder / kLockFileName);
  if (lock.GetState() == detail::StoreLock::State::HeldElsewhere) {
    result.status = PrefsOpenStatus::InUse;
    result.error = fmt::format(
        "Another game is running on the data folder '{}': this one plays with what is stored there and keeps none "
        "of its own progress",
        folder.string());
    Log::Warn("{}", result.error);
    // file_ stays null, so this run's writes end up in unsaved_, and this flag makes
    // ReportLostWrites warn about them instead of reporting an error.
    result.store.inUseElsewhere_ = true;
    result.store.TakeRows(detail::SqlitePrefFile::ReadShared(file).rows);
    return result;
  }
  auto opened = detail::SqlitePrefFile::Open(file, lock);
  // Only a corrupt file is moved away and replaced; other failures leave it in place and reach the
  // !opened.file branch below.
  if (opened.error.kind == detail::PrefFileError::Kind::Corrupt) {
    std::string moveError;
    result.movedAside = detail::MoveAside(file, std::chrono::system_clock::now(), moveError);
    if (result.movedAside.empty()) {
      memoryOnly(
          fmt::format("Preference store '{}' is corrupt ({}) and {}", file.string(), opened.error.message, moveError));
      return result;
    }
    result.status = PrefsOpenStatus::Recovered;
    result.error = fmt::format("Preference store '{}' is corrupt ({}); moved it to '{}' and started a fresh one",
                               file.string(), opened.error.message, result.movedAside.string());
    Log::Error("{}", result.error);
    opened = detail::SqlitePrefFile::Open(file, lock);
  }

  // Also reached when the fresh file of a recovery fails to open: status then turns from Recovered
  // to MemoryOnly, while movedAside still names the old file. The snapshot is skipped in that
  // case, because the old store has left this path. symlink_status does not follow links, so a
  // symbolic link is not read.
  if (!opened.file) {
    // The file may be healthy but unwritable here (read-only folder): keep what it holds for this run.
    if (result.status == PrefsOpenStatus::Opened && std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)))
      opened.rows = detail::SqlitePrefFile::ReadSnapshot(file).rows;
    memoryOnly(fmt::format("Cannot open the preference store '{}' for writing ({}){}", file.string(),
                           opened.error.message,
                           opened.rows.empty() ? "" : fmt::format("; read {} values from it", opened.rows.size())));
  } else {
    result.store.file_ = std::move(opened.file);
    result.store.path_ = file;
  }
  result.store.TakeRows(std::move(opened.rows));
  return result;
}

// Loaded entries are present but not pending, so loading causes no writes back. emplace keeps the
// first of two equal keys, hence the count comes from the map and not from the rows.
void PreferenceStore::TakeRows(std::vector<detail::PrefRow> rows) {
  for (auto& [key, value] : rows) entries_.emplace(std::move(key), Entry{std::move(value), true});
  count_ = entries_.size();
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
  CommitFrame();
}

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept { TakeFrom(other); }

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
  if (this != &other) {
    // This store's own pending writes must go out first: TakeFrom replaces the map, the queue and
    // the file they belong to.
    CommitFrame();
    TakeFrom(other);
  }
  return *this;
}

void PreferenceStore::TakeFrom(PreferenceStore& other) {
  // Moving a map keeps its nodes, so the pending pointers stay valid.
  entries_ = std::move(other.entries_);
  pending_ = std::move(other.pending_);
  eraseAll_ = std::exchange(other.eraseAll_, false);
  count_ = std::exchange(other.count_, 0);
  commitFailing_ = std::exchange(other.commitFailing_, false);
  file_ = std::move(other.file_);
  path_ = std::move(other.path_);
  unsaved_ = std::exchange(other.unsaved_, 0);
  memoryReason_ = std::move(other.memoryReason_);
  inUseElsewhere_ = std::exchange(other.inUseElsewhere_, false);
  // A moved-from container is only guaranteed to be valid, not empty; clearing makes other an
  // empty store that agrees with its zeroed count_.
  other.entries_.clear();
  other.pending_.clear();
  other.path_.clear();
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
  // Null covers a missing entry, a tombstone that DeleteKey left until the next commit, and a
  // value of another kind: GetFloat on a stored int gives the default and does not convert.
  const auto it = entries_.find(key);
  return it == entries_.end() || !it->second.present ? nullptr : std::get_if<T>(&it->second.value);
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
  const int* v = Find<int>(key);
  return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  const float* v = Find<float>(key);
  return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.present;
}

bool PreferenceStore::Writable(std::string_view call, std::string_view key, size_t valueBytes) const {
  if (key.empty()) {
    Log::Warn("PreferenceStore::{} with an empty key: nothing stored", call);
    return false;
  }
  // Key and value share the limit of 64 << 20 = 67108864 bytes: a 10-byte key leaves 67108854 for
  // the string, and reaching the limit exactly is accepted.
  if (key.size() + valueBytes > kMaxEntryBytes) {
    Log::Warn("PreferenceStore::{}('{}') of {} bytes is over the {} byte limit: nothing stored", call, Shown(key),
              key.size() + valueBytes, kMaxEntryBytes);
    return false;
  }
  return true;
}

void PreferenceStore::Store(std::string_view key, PrefValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
  Entry& entry = it->second;
  // The present test matters: a tombstone holds int 0, so without it SetInt(key, 0) right after
  // DeleteKey would look unchanged and the deletion would win.
  if (entry.present && SameValue(entry.value, value)) return;
  if (!entry.present) ++count_;
  entry.value = std::move(value);
  entry.present = true;
  MarkPending(*it);
}

// The flag keeps a node in pending_ at most once. Setting a key to 1, 2 and 3 in one frame queues
// it once, and WriteBatch, which reads the value at commit time, writes just 3.
void PreferenceStore::MarkPending(Map::value_type& entry) {
  if (entry.second.pending) return;
  entry.second.pending = true;
  pending_.push_back(&entry);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  if (!Writable("SetInt", key, sizeof value)) return;
  Store(key, value);
  if (Trace::Enabled()) TraceEvent("pref_set").Str("key", key).Int("value", value).Emit();
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Warn("PreferenceStore::SetFloat('{}', NaN): NaN cannot be stored; the key keeps its value", Shown(key));
    return;
  }
  if (!Writable("SetFloat", key, sizeof value)) return;
  Store(key, value);
  if (Trace::Enabled()) TraceEvent("pref_set").Str("key", key).Num("value", value).Emit();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (!Writable("SetString", key, value.size())) return;
  Store(key, std::string(value));
  if (Trace::Enabled()) TraceEvent("pref_set").Str("key", key).Str("value", value).Emit();
}

// The entry stays in the map as a tombstone, because pending_ points at its node and WriteBatch
// needs the key to erase the row. Reads and count_ treat it as gone at once.
void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present) return;
  it->second.present = false;
  it->second.value = 0;  // frees a long string now; the tombstone only waits for the commit
  --count_;
  MarkPending(*it);
  if (Trace::Enabled()) TraceEvent("pref_delete").Str("key", key).Emit();
}

// pending_ points into entries_, so both must be cleared together or the queue would dangle. Sets
// made earlier in the frame are dropped; later ones are queued anew and written after the erase,
// which Begin is given first.
void PreferenceStore::DeleteAll() {
  entries_.clear();
  pending_.clear();
  count_ = 0;
  eraseAll_ = true;
  if (Trace::Enabled()) TraceEvent("pref_delete").Str("key", "*").Emit();
}

// Needs a non-null file_. The first failing step ends the loop and leads to Abort; the queue and
// eraseAll_ stay untouched, so the next CommitFrame can replay the whole batch.
bool PreferenceStore::WriteBatch() {
  bool ok = file_->Begin(eraseAll_);
  for (size_t i = 0; ok && i < pending_.size(); ++i) {
    const auto& [key, entry] = *pending_[i];
    ok = entry.present ? file_->Put(key, entry.value) : file_->Erase(key);
  }
  ok = ok && file_->Commit();
  if (!ok) file_->Abort();
  return ok;
}

bool PreferenceStore::CommitFrame() {
  if (pending_.empty() && !eraseAll_) return IsPersistent();
  // With no file the changes are counted here and then leave the queue below: DeleteAll followed
  // by setting two keys adds 3.
  if (!file_) unsaved_ += pending_.size() + (eraseAll_ ? 1 : 0);
  if (file_ && !WriteBatch()) {
    // Logs just the first failure of a streak, since a retry comes with each later call.
    if (!commitFailing_)
      Log::Error("Saving preferences to '{}' failed ({}); {} writes stay pending and are retried every frame",
                 path_.string(), file_->LastError(), PendingCount());
    commitFailing_ = true;
    return false;
  }
  if (commitFailing_) Log::Info("Saving preferences to '{}' works again", path_.string());
  commitFailing_ = false;
  // Runs for memory-only stores too, so tombstones do not pile up. Erasing one node leaves
  // pointers to the others valid, and as a node is queued only once, none is visited after its
  // removal.
  for (Map::value_type* node : pending_) {
    node->second.pending = false;
    if (!node->second.present) entries_.erase(entries_.find(node->first));
  }
  pending_.clear();
  eraseAll_ = false;
  return IsPersistent();
}

bool PreferenceStore::Save() { return CommitFrame(); }

// Belongs after the last commit: with a file, UnsavedWrites is simply the pending count, so writes
// still waiting for their first commit would be reported as lost.
bool PreferenceStore::ReportLostWrites() const {
  const size_t lost = UnsavedWrites();
  if (lost == 0) return false;
  const std::string writes = fmt::format("{} preference write{}", lost, lost == 1 ? "" : "s");
  if (inUseElsewhere_) {
    Log::Warn("{} of this run not stored: another game kept the data folder's store", writes);
    return false;
  }
  if (file_)
    Log::Error("{} could not be saved to '{}' ({}): the progress they hold is lost", writes, path_.string(),
               file_->LastError());
  else
    Log::Error("{} of this run not stored ({}): the progress they hold is lost", writes, memoryReason_);
  return true;
}

}  // namespace engine
