#pragma once
// Facts and switches of the running game: name, version, platform, frame rate, sleep, quit, and
// the folders it reads and writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// SleepTimeout value that keeps the screen on for as long as the game runs.
inline constexpr int kNeverSleep = -1;

struct ApplicationDef {
  /// Shown to the player and the stores; default "Prank Pose".
  std::string productName = "Prank Pose";
  /// Default empty: the build's project version.
  std::string version{};
  /// `--data-dir`: preferences and caches live here; default none: the user's XDG folders.
  std::optional<std::filesystem::path> dataDir{};
  /// `--assets`: the packaged assets folder; default none: the source tree's data/ folder.
  std::optional<std::filesystem::path> assetsDir{};
  /// Frames per second asked for; default -1: the display's own rate.
  int targetFrameRate = -1;
};

class Application {
 public:
  explicit Application(const ApplicationDef& def = {});

  const std::string& ProductName() const { return productName_; }
  const std::string& Version() const { return version_; }
  /// "Linux" on the desktop build ("Android" on phones).
  std::string_view Platform() const;

  int TargetFrameRate() const { return targetFrameRate_; }
  /// -1 or 1..1000 frames per second; other values are refused with a warning.
  void SetTargetFrameRate(int framesPerSecond);

  /// Seconds without input before the screen dims, or kNeverSleep; default kNeverSleep on desktop.
  int SleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int seconds);

  /// Asks the frame loop to end after this frame; traced as `quit`.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  /// Preferences live here: `--data-dir`, else $XDG_DATA_HOME/prankpose (~/.local/share/prankpose).
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  /// Temporary cache: `--data-dir`/cache, else $XDG_CACHE_HOME/prankpose (~/.cache/prankpose).
  const std::filesystem::path& TemporaryCacheFolder() const { return cacheFolder_; }
  const std::filesystem::path& AssetsFolder() const { return assetsFolder_; }

  /// Creates the data and cache folders. One that cannot be made (a read-only data folder) stops
  /// nothing: a warning says what this run cannot keep (the preference store falls back to memory).
  void CreateFolders() const;

 private:
  std::string productName_;
  std::string version_;
  int targetFrameRate_ = -1;
  int sleepTimeout_ = kNeverSleep;
  bool quitRequested_ = false;
  std::filesystem::path dataFolder_;
  std::filesystem::path cacheFolder_;
  std::filesystem::path assetsFolder_;
};

}  // namespace engine
