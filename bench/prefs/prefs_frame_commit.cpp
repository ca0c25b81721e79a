// One frame of 100 preference sets plus the end-of-frame commit, against the same 100 upserts done
// by hand in one raw SQLite transaction with a prepared statement, on the same kind of file.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/ratio.h"
#include "engine/prefs/preference_store.h"

namespace {

constexpr int kSetsPerFrame = 100;
// CompareRatio times whole rounds, so the printout at the end of main divides by this to get the
// cost of one frame.
constexpr int kFramesPerRound = 50;

// Accepts OK from calls that only set something up and DONE from a step that ran to its end.
// Anything else ends the process, including SQLITE_ROW, so Step suits only statements that return
// no rows.
void Check(int rc, sqlite3* db, const char* what) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE) return;
  std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
  std::exit(1);
}

/// The baseline: what a hand-written saver would do, on a file set up like the store's.
class RawUpserts {
 public:
  // The table must exist before the upsert is prepared, because SQLite resolves table and column
  // names while preparing. CREATE TABLE has no IF NOT EXISTS, so the file must be new.
  explicit RawUpserts(const std::filesystem::path& file) {
    Check(sqlite3_open(file.c_str(), &db_), db_, "open");
    Check(sqlite3_exec(db_,
                       "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                       "value NOT NULL CHECK(typeof(value) <> 'blob')) WITHOUT ROWID",
                       nullptr, nullptr, nullptr),
          db_, "schema");
    Prepare(&begin_, "BEGIN IMMEDIATE");
    Prepare(&commit_, "COMMIT");
    Prepare(&upsert_,
            "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  }
  // Statements go first: sqlite3_close refuses with SQLITE_BUSY while one is still unfinalized and
  // leaves the connection open.
  ~RawUpserts() {
    for (sqlite3_stmt* s : {begin_, commit_, upsert_}) sqlite3_finalize(s);
    sqlite3_close(db_);
  }

  void Frame(const std::vector<std::string>& keys, int value) {
    Step(begin_);
    for (const std::string& key : keys) {
      // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the key must
      // stay alive and unchanged until it is bound again or finalized. main declares its keys
      // before the RawUpserts, so they outlive it.
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, value++);
      Step(upsert_);
    }
    Step(commit_);
  }

 private:
  void Prepare(sqlite3_stmt** statement, const char* sql) {
    Check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr), db_, sql);
  }
  void Step(sqlite3_stmt* statement) {
    Check(sqlite3_step(statement), db_, "step");
    // A finished statement has to be reset before new values can be bound. The old bindings
    // survive the reset, and Frame overwrites both for the next key.
    sqlite3_reset(statement);
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace

int main() {
  // mkdtemp replaces the X's in place, so the string must be writable and holds the real folder
  // name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "prankpose-bench-prefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const std::filesystem::path folder = pattern;
  std::filesystem::create_directories(folder / "raw");

  std::vector<std::string> keys;
  for (int i = 0; i < kSetsPerFrame; ++i) keys.push_back("Stage" + std::to_string(i) + ".best");

  int rc = 0;
  {
    engine::PrefsOpenResult opened = engine::PreferenceStore::Open(folder / "ours");
    engine::PreferenceStore& store = opened.store;
    RawUpserts raw(folder / "raw" / "prefs.sqlite3");
    if (!store.IsPersistent()) {
      std::fprintf(stderr, "cannot open the store: %s\n", opened.error.c_str());
      rc = 1;
    } else {
      // Values change every frame, so both sides really write every row.
      int oursValue = 0, rawValue = 0;
      const bench::RatioResult r = bench::CompareRatio(
          "prefs_frame_commit",
          [&] {
            for (int frame = 0; frame < kFramesPerRound; ++frame) {
              int value = oursValue;
              for (const std::string& key : keys) store.SetInt(key, value++);
              if (!store.CommitFrame()) std::exit(1);
              // Frame 0 writes 0 to 99, frame 1 writes 100 to 199, so no key gets the value it had
              // a frame earlier.
              oursValue += kSetsPerFrame;
            }
          },
          [&] {
            for (int frame = 0; frame < kFramesPerRound; ++frame) {
              raw.Frame(keys, rawValue);
              rawValue += kSetsPerFrame;
            }
          });
      std::printf("# prefs_frame_commit: %d sets + commit: ours %.1f us, raw SQLite %.1f us per frame\n", kSetsPerFrame,
                  r.oursSeconds * 1e6 / kFramesPerRound, r.baselineSeconds * 1e6 / kFramesPerRound);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return rc;
}
