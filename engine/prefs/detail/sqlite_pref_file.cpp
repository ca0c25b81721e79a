#include "engine/prefs/detail/sqlite_pref_file.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/detail/move_aside.h"

namespace engine::detail {

namespace {

// Marks the file as ours ("PPrf"), so a foreign SQLite file is never mistaken for a store.
constexpr int kApplicationId = 0x50507266;
constexpr int kSchemaVersion = 1;
// SQLite keeps "CREATE TABLE " + this in sqlite_master; an open compares it verbatim. With NOT NULL,
// "<> 'blob'" admits exactly integer, real and text; an IN list would build a temporary index on
// every write.
constexpr std::string_view kTableBody =
    "prefs(key TEXT PRIMARY KEY NOT NULL, "
    "value NOT NULL CHECK(typeof(value) <> 'blob')) WITHOUT ROWID";
// A frame's commit waits at most this long for another process holding the write lock (ms).
constexpr int kBusyTimeoutMs = 100;

PrefFileError::Kind KindOf(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? PrefFileError::Kind::Corrupt
                                                               : PrefFileError::Kind::Unavailable;
}

PrefFileError SqliteError(sqlite3* db, int rc, std::string_view doing) {
  const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {KindOf(rc), fmt::format("{}: {}", doing, detail)};
}

bool Exec(sqlite3* db, const char* sql, PrefFileError& error) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  error = SqliteError(db, rc, sql);
  return false;
}

/// Runs a one-row, one-column query; text results land in `text`, numbers in `number`.
bool QueryOne(sqlite3* db, const char* sql, long long* number, std::string* text, PrefFileError& error) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      if (number) *number = sqlite3_column_int64(statement, 0);
      if (text) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        text->assign(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
      }
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      if (number) *number = 0;
      if (text) text->clear();
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) error = SqliteError(db, rc, sql);
  sqlite3_finalize(statement);
  return rc == SQLITE_OK;
}

enum class Identity { Fresh, Ours, Foreign };

/// Reads only; a foreign file is left exactly as it was found.
bool Identify(sqlite3* db, Identity& identity, PrefFileError& error) {
  long long appId = 0, version = 0, objects = 0;
  std::string tableSql;
  if (!QueryOne(db, "PRAGMA application_id", &appId, nullptr, error) ||
      !QueryOne(db, "PRAGMA user_version", &version, nullptr, error) ||
      !QueryOne(db, "SELECT count(*) FROM sqlite_master", &objects, nullptr, error))
    return false;
  if (appId == 0 && version == 0 && objects == 0) {
    identity = Identity::Fresh;
    return true;
  }
  if (appId != kApplicationId || version != kSchemaVersion) {
    identity = Identity::Foreign;
    error = {PrefFileError::Kind::Corrupt,
             fmt::format("not a preference store of this game (application id {:#x}, version {})", appId, version)};
    return true;
  }
  if (!QueryOne(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", nullptr, &tableSql, error))
    return false;
  if (objects != 1 || tableSql != fmt::format("CREATE TABLE {}", kTableBody)) {
    identity = Identity::Foreign;
    error = {PrefFileError::Kind::Corrupt,
             fmt::format("unexpected table layout ({} objects, prefs table '{}')", objects, tableSql)};
    return true;
  }
  identity = Identity::Ours;
  return true;
}

bool QuickCheck(sqlite3* db, PrefFileError& error) {
  std::string verdict;
  if (!QueryOne(db, "PRAGMA quick_check", nullptr, &verdict, error)) return false;
  if (verdict == "ok") return true;
  // The verdict lists problems on many lines; the log keeps one line and the start of the list.
  for (char& c : verdict)
    if (c == '\n') c = ' ';
  error = {PrefFileError::Kind::Corrupt, fmt::format("integrity check failed: {:.200}", verdict)};
  return false;
}

/// A store that opens but cannot take writes (read-only file, unusable "-shm") is found here, not at
/// the first commit. A writer elsewhere holding the lock is no reason to refuse the file.
bool ProbeWrite(sqlite3* db, PrefFileError& error) {
  const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK || (rc & 0xff) == SQLITE_BUSY) {
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
  }
  error = SqliteError(db, rc, "trying a write");
  return false;
}

bool LoadRows(sqlite3* db, std::vector<PrefRow>& rows, PrefFileError& error) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* keyBytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string key(keyBytes ? keyBytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(statement, 1);
        if (v < INT_MIN || v > INT_MAX) {
          Log::Warn("Preference '{}' holds {} which does not fit an int; ignored", key, v);
          break;
        }
        rows.emplace_back(std::move(key), PrefValue(static_cast<int>(v)));
        break;
      }
      case SQLITE_FLOAT:
        rows.emplace_back(std::move(key), PrefValue(static_cast<float>(sqlite3_column_double(statement, 1))));
        break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        rows.emplace_back(
            std::move(key),
            PrefValue(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1)))));
        break;
      }
    }
    rc = SQLITE_OK;
  }
  if (rc != SQLITE_DONE) error = SqliteError(db, rc, "reading the preferences");
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

/// SQLite URIs treat '?', '#' and '%' specially, so everything but plain path bytes is escaped.
std::string FileUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (unsigned char c : path.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri.push_back(static_cast<char>(c));
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return uri + "?immutable=1";
}

/// Reads the rows of the store at `target` (a file name or a URI), leaving the file as it is.
PrefFileOpened ReadRows(const std::string& target, int flags) {
  PrefFileOpened result;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
  Identity identity = Identity::Fresh;
  if (rc != SQLITE_OK) {
    result.error = SqliteError(db, rc, "opening read-only");
  } else if (Identify(db, identity, result.error) && identity == Identity::Ours && QuickCheck(db, result.error)) {
    if (!LoadRows(db, result.rows, result.error)) result.rows.clear();
  }
  sqlite3_close_v2(db);
  return result;
}

/// A private folder holding a copy of the store and its WAL, removed when this goes.
struct PrivateCopy {
  std::filesystem::path folder;
  std::filesystem::path file;
  ~PrivateCopy() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
};

bool CopyWithJournal(const std::filesystem::path& path, PrivateCopy& copy) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "prankpose-prefs-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) return false;
  copy.folder = pattern;
  copy.file = copy.folder / path.filename();
  if (!std::filesystem::copy_file(path, copy.file, ec)) return false;
  std::filesystem::path wal = path;
  wal += "-wal";
  if (std::filesystem::is_regular_file(wal, ec)) {
    std::filesystem::path walCopy = copy.file;
    walCopy += "-wal";
    if (!std::filesystem::copy_file(wal, walCopy, ec)) return false;
  }
  return true;
}

/// True for a regular file of 0 bytes and for no file at all.
bool IsEmptyFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? !std::filesystem::exists(std::filesystem::symlink_status(path, ec)) : size == 0;
}

void RemoveWithJournals(const std::filesystem::path& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(path, suffix), ec);
}

/// The rename into place lives in the folder: syncing it makes the new store survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
  if (const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

/// Builds an empty store of ours beside `path` and renames it into place, so that a store under
/// the real name is always a whole one: a kill or a full disk during a first start leaves at most
/// the temporary file (removed by the next try), never a half-made store that the next start
/// would take for a damaged one.
bool CreateStore(const std::filesystem::path& path, PrefFileError& error) {
  const std::filesystem::path temp = path.parent_path() / ("." + path.filename().string() + ".new");
  RemoveWithJournals(temp);
  // Journals of a store that is gone must not be replayed into the new one.
  std::error_code ec;
  for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(path, suffix), ec);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                           nullptr);
  const std::string create = fmt::format("BEGIN; CREATE TABLE {}; PRAGMA application_id={}; PRAGMA user_version={}; COMMIT",
                                         kTableBody, kApplicationId, kSchemaVersion);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) error = SqliteError(db, rc, "creating the store");
  if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
    rc = SQLITE_IOERR;
    error = {PrefFileError::Kind::Unavailable, "creating the store: the new file could not be closed"};
  }
  if (rc == SQLITE_OK && ::rename(temp.c_str(), path.c_str()) != 0) {
    rc = SQLITE_IOERR;
    error = {PrefFileError::Kind::Unavailable, fmt::format("creating the store: {}", std::strerror(errno))};
  }
  if (rc != SQLITE_OK) {
    // Whatever the cause, a store that could not be made is never damage: a later start tries again.
    error.kind = PrefFileError::Kind::Unavailable;
    RemoveWithJournals(temp);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace

PrefFileOpened SqlitePrefFile::Open(const std::filesystem::path& path, StoreLock& lock) {
  PrefFileOpened result;
  std::error_code ec;
  const std::filesystem::file_status there = std::filesystem::symlink_status(path, ec);
  if (std::filesystem::is_symlink(there)) {
    result.error = {PrefFileError::Kind::Unavailable,
                    "it is a symbolic link, which the game does not follow out of its data folder"};
    return result;
  }
  if (std::filesystem::exists(there) && !std::filesystem::is_regular_file(there)) {
    result.error = {PrefFileError::Kind::Unavailable,
                    std::filesystem::is_directory(there) ? "it is a folder" : "it is not a regular file"};
    return result;
  }
  const bool unfinished = std::filesystem::exists(there) && IsEmptyFile(path) && IsEmptyFile(WithSuffix(path, "-wal"));
  if (unfinished)
    Log::Info("The preference store '{}' was left empty by a first start that did not finish: making it anew",
              path.string());
  if ((!std::filesystem::exists(there) || unfinished) && !CreateStore(path, result.error)) return result;
  bool nothingCommitted = false;
  result = OpenExisting(path, lock, nothingCommitted);
  if (!nothingCommitted) return result;
  // A store whose creation was cut short before its first commit (the file empty, its journal
  // holding no commit) is no damage: it is made anew. Anything else without our table is foreign.
  if (!IsEmptyFile(path)) {
    result.error = {PrefFileError::Kind::Corrupt, "an SQLite file that holds no preference store (no table, no id)"};
    return result;
  }
  Log::Info("The preference store '{}' was left without a commit by a first start that did not finish: making it anew",
            path.string());
  result = {};
  if (!CreateStore(path, result.error)) return result;
  return OpenExisting(path, lock, nothingCommitted);
}

PrefFileOpened SqlitePrefFile::OpenExisting(const std::filesystem::path& path, StoreLock& lock,
                                            bool& nothingCommitted) {
  PrefFileOpened result;
  std::unique_ptr<SqlitePrefFile> file(new SqlitePrefFile);
  int rc = sqlite3_open_v2(path.c_str(), &file->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    result.error = SqliteError(file->db_, rc, "opening");
    return result;
  }
  sqlite3_busy_timeout(file->db_, kBusyTimeoutMs);
  if (sqlite3_db_readonly(file->db_, "main") == 1) {
    result.error = {PrefFileError::Kind::Unavailable, "the file can only be opened read-only"};
    return result;
  }
  sqlite3* db = file->db_;
  Identity identity = Identity::Fresh;
  PrefFileError& error = result.error;
  if (!Identify(db, identity, error) || identity == Identity::Foreign) return result;
  if (identity == Identity::Fresh) {
    nothingCommitted = true;
    return result;
  }
  if (!QuickCheck(db, error)) return result;
  // WAL with synchronous=NORMAL: a commit is in the OS before it returns, so it survives the
  // death of the process; only a power cut can lose the last commits (that would need FULL).
  std::string journalMode;
  if (!QueryOne(db, "PRAGMA journal_mode=WAL", nullptr, &journalMode, error)) return result;
  if (journalMode != "wal") {
    error = {PrefFileError::Kind::Unavailable, fmt::format("WAL journal refused (mode '{}')", journalMode)};
    return result;
  }
  if (!Exec(db, "PRAGMA synchronous=NORMAL", error) || !ProbeWrite(db, error)) return result;
  if (!LoadRows(db, result.rows, error) || !file->Prepare()) {
    if (error.kind == PrefFileError::Kind::None) error = {KindOf(sqlite3_errcode(db)), file->lastError_};
    result.rows.clear();
    return result;
  }
  file->lock_ = std::move(lock);
  result.file = std::move(file);
  return result;
}

PrefFileOpened SqlitePrefFile::ReadSnapshot(const std::filesystem::path& path) {
  // After a crash the last commits live in the WAL, which a read-only open of the file alone
  // (immutable: no locks, no "-shm" in a folder we may not write) ignores. A private copy of the
  // file and its WAL, opened as usual, replays them; without a temporary folder the file's own
  // pages are still better than nothing.
  PrivateCopy copy;
  if (CopyWithJournal(path, copy)) return ReadRows(copy.file.string(), SQLITE_OPEN_READWRITE);
  Log::Warn("Cannot copy the preference store '{}' aside to read its journal; reading the file alone",
            path.string());
  return ReadRows(FileUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

PrefFileOpened SqlitePrefFile::ReadShared(const std::filesystem::path& path) {
  return ReadRows(path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
}

SqlitePrefFile::~SqlitePrefFile() {
  for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_, erase_, eraseAll_}) sqlite3_finalize(s);
  sqlite3_close_v2(db_);
}

bool SqlitePrefFile::Prepare() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (auto [target, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr) != SQLITE_OK) {
      lastError_ = fmt::format("preparing '{}': {}", sql, sqlite3_errmsg(db_));
      return false;
    }
  }
  return true;
}

bool SqlitePrefFile::Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

bool SqlitePrefFile::Begin(bool eraseAll) { return Run(begin_) && (!eraseAll || Run(eraseAll_)); }

bool SqlitePrefFile::Bound(int rc) {
  if (rc == SQLITE_OK) return true;
  lastError_ = fmt::format("binding a value: {}", sqlite3_errstr(rc));
  return false;
}

bool SqlitePrefFile::Put(std::string_view key, const PrefValue& value) {
  int rc = sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK) {
    if (const int* i = std::get_if<int>(&value)) {
      rc = sqlite3_bind_int(upsert_, 2, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      rc = sqlite3_bind_double(upsert_, 2, *f);
    } else {
      const std::string& s = std::get<std::string>(value);
      rc = sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
  }
  return Bound(rc) && Run(upsert_);
}

bool SqlitePrefFile::Erase(std::string_view key) {
  return Bound(sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC)) && Run(erase_);
}

bool SqlitePrefFile::Commit() { return Run(commit_); }

void SqlitePrefFile::Abort() {
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
}

}  // namespace engine::detail
