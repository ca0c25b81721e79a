#pragma once
// Static access to the current run's preference store (a system of its runtime, made by the run's
// definition), so game code reads and writes preferences without carrying the store around. It
// owns nothing: every call forwards to Runtime::Current().
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class Prefs {
 public:
  Prefs() = delete;

  /// The current run's store, or null when no run is live or the run has none.
  static PreferenceStore* Current();

  /// Without a store these warn (once per run) and return the default, or store nothing.
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0.f);
  static std::string GetString(std::string_view key, std::string_view def = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool CommitFrame();
  static bool Save();
};

}  // namespace engine
