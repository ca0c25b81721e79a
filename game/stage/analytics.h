#pragma once
// Our analytics layer. It records only that it was initialised (time of the run, product version,
// platform), never anything about the player or the device, as one JSON line in a file of the
// cache folder. Its settings are the run's: the cache folder, platform and version of the run's
// application, switched off by Application::AnalyticsEnabled (PRANKPOSE_ANALYTICS=off). Its start
// and stop are traced (`analytics`, `phase` "start" or "stop").
#include <filesystem>
#include <string>

namespace game {

struct AnalyticsDef {
  /// Folder of the record file; default empty: nothing is written.
  std::filesystem::path folder{};
  /// Default true; false keeps the layer from initialising at all.
  bool enabled = true;
  /// Platform name ("Linux", "Android", "iOS"); default "Linux".
  std::string platform = "Linux";
  /// Product version written with the record; default empty.
  std::string version{};
};

class Analytics {
 public:
  Analytics() = delete;

  static constexpr const char* kFileName = "analytics.jsonl";

  /// Other settings for the rest of this run (another platform's start-up, in tests); it forgets an
  /// earlier initialisation. The next run starts from its own application's again.
  static void Configure(AnalyticsDef def);
  /// What Configure set in this run, else the run's application's (none without a run).
  static AnalyticsDef Settings();
  /// Starts the layer once; later calls do nothing. False when switched off. A record that cannot
  /// be written gives a warning naming the file; the layer and the game go on.
  static bool Initialize();
  /// Ends the measuring (the player withdrew consent): nothing more is recorded until the next
  /// Initialize. Harmless when not initialised.
  static void Stop();
  static bool IsInitialized();
};

}  // namespace game
