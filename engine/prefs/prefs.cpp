#include "engine/prefs/prefs.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace engine {

namespace {

struct FacadeState {
  PreferenceStore* store = nullptr;
  bool warned = false;
};

FacadeState& State() {
  static FacadeState state;
  return state;
}

/// The installed store, or null after a warning that names the call (once until the next Install).
PreferenceStore* Target(std::string_view call, std::string_view key) {
  FacadeState& s = State();
  if (!s.store && !s.warned) {
    s.warned = true;
    Log::Warn("Prefs::{}{} with no preference store installed: call Prefs::Install at start-up", call,
              key.empty() ? std::string() : fmt::format("('{}')", key.substr(0, 64)));
  }
  return s.store;
}

}  // namespace

void Prefs::Install(PreferenceStore* store) {
  State().store = store;
  State().warned = false;
}

PreferenceStore* Prefs::Installed() { return State().store; }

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
  if (PreferenceStore* s = Target("DeleteAll", "*")) s->DeleteAll();
}

bool Prefs::CommitFrame() {
  PreferenceStore* s = Target("CommitFrame", "");
  return s && s->CommitFrame();
}

bool Prefs::Save() {
  PreferenceStore* s = Target("Save", "");
  return s && s->Save();
}

}  // namespace engine
