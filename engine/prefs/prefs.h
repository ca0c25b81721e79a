#pragma once
// Static access to the run's preference store, so game code reads and writes preferences without
// carrying the store around. The app installs the store at start-up.
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class Prefs {
 public:
  Prefs() = delete;

  /// The store the calls below forward to; null uninstalls. A destroyed store uninstalls itself,
  /// and a moved one takes its place.
  static void Install(PreferenceStore* store);
  static PreferenceStore* Installed();

  /// With no store installed these warn (once until the next Install) and return the default,
  /// or store nothing.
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
