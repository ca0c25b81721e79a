/*
 * Forwards preference calls to the PreferenceStore that the current runtime holds at that moment,
 * so no pointer to a store is kept between calls. Target does the lookup and warns when there is
 * none; the calls then give the caller's default or false, or do nothing.
 */
#include "engine/prefs/prefs.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"

namespace engine {

namespace {

/// The current run's store, or null after a warning that names the call (once per run; runs
/// without a live runtime count as one).
PreferenceStore* Target(std::string_view call, std::string_view key) {
  const Runtime* run = Runtime::Current();
  PreferenceStore* store = run ? run->System<PreferenceStore>() : nullptr;
  // Starts at all ones, so serial 0, used when no run is live, still gets its first warning. Only
  // the last serial warned about is kept, so a call under another serial warns again.
  static uint64_t warnedRun = ~uint64_t{0};  // process-wide: remembers which run was told
  const uint64_t serial = run ? run->Serial() : 0;
  if (!store && warnedRun != serial) {
    warnedRun = serial;
    Log::Warn("Prefs::{}{} with no preference store: the run's definition (engine/setup/run.h) makes one", call,
              key.empty() ? std::string() : fmt::format("('{}')", key.substr(0, 64)));
  }
  return store;
}

}  // namespace

// Does the same lookup as Target but without the warning, so it suits a check for whether a store
// exists.
PreferenceStore* Prefs::Current() {
  const Runtime* run = Runtime::Current();
  return run ? run->System<PreferenceStore>() : nullptr;
}

int Prefs::GetInt(std::string_view key, int def) {
  PreferenceStore* s = Target("GetInt", key);
  return s ? s->GetInt(key, def) : def;
}

float Prefs::GetFloat(std::string_view key, float def) {
  PreferenceStore* s = Target("GetFloat", key);
  return s ? s->GetFloat(key, def) : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  PreferenceStore* s = Target("GetString", key);
  return s ? s->GetString(key, def) : std::string(def);
}

void Prefs::SetInt(std::string_view key, int value) {
  if (PreferenceStore* s = Target("SetInt", key)) s->SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (PreferenceStore* s = Target("SetFloat", key)) s->SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (PreferenceStore* s = Target("SetString", key)) s->SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
  PreferenceStore* s = Target("HasKey", key);
  return s && s->HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
  if (PreferenceStore* s = Target("DeleteKey", key)) s->DeleteKey(key);
}

void Prefs::DeleteAll() {
  // The "*" is no key: it only makes the warning read DeleteAll('*').
  if (PreferenceStore* s = Target("DeleteAll", "*")) s->DeleteAll();
}

// False can mean no store, a store kept in memory only, or a failed write.
bool Prefs::CommitFrame() {
  PreferenceStore* s = Target("CommitFrame", "");
  return s && s->CommitFrame();
}

bool Prefs::Save() {
  PreferenceStore* s = Target("Save", "");
  return s && s->Save();
}

}  // namespace engine
