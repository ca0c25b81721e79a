#pragma once
// Internal to engine/prefs (and its tests): the browser build's store behind a PreferenceStore,
// IndexedDB (database "prankpose", object store "prefs"), read by prefs_preload.js before the
// program starts. Measured against SQLite on IDBFS with a sync after each committing frame, one
// IndexedDB transaction a frame was faster (p95 1.1 ms against 3.4 ms in headless Chromium) and
// as safe against a killed browser.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/detail/pref_file.h"

namespace engine::detail {

class IndexedDbPrefFile final : public PrefFile {
 public:
  /// Where PreferenceStore::Path says the store is.
  static constexpr const char* kPath = "IndexedDB prankpose/prefs";

  /// True in a page whose store was read before the program started (not under node).
  static bool InPage();
  /// The store the page read; no file, with the reason, where the browser refused storage.
  static PrefFileOpened Open();

  bool Begin(bool eraseAll) override;
  bool Put(std::string_view key, const PrefValue& value) override;
  bool Erase(std::string_view key) override;
  /// Hands the frame's writes to one transaction; false while an earlier one has failed.
  bool Commit() override;
  void Abort() override;
  const std::string& LastError() const override { return lastError_; }

 private:
  IndexedDbPrefFile() = default;
  std::string lastError_;
};

}  // namespace engine::detail
