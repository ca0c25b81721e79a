#pragma once
// Facts and switches of the running game: name, version, platform, frame rate, sleep, quit and
// the quit-request handler, the foreground state and running in the background, and the folders
// it reads and writes.
#include <filesystem>
#include <functional>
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
  /// `--server`: the maker's content server, in place of the address the scene's publishing
  /// settings name; default empty: the scene's.
  std::string contentServer{};
  /// Whether the game's analytics layer may start (PRANKPOSE_ANALYTICS=off says no); default true.
  bool analytics = true;
};

class Application {
 public:
  explicit Application(const ApplicationDef& def = {});

  const std::string& ProductName() const { return productName_; }
  const std::string& Version() const { return version_; }
  /// The content server this run was given, or empty (the scene's own address holds).
  const std::string& ContentServer() const { return contentServer_; }
  bool AnalyticsEnabled() const { return analytics_; }
  /// "Linux" on the desktop build, "WebGL" in a browser ("Android" on phones).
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
  /// The quit-request handler, asked when the window's close button or the system (a signal) asks
  /// the game to end; true allows it. Default none: allowed.
  void SetWantsToQuit(std::function<bool()> handler) { wantsToQuit_ = std::move(handler); }
  /// A request to end from outside the game, through the handler: allowed, it is Quit(), so the run
  /// ends as the exit dialog's YES ends it. True when allowed.
  bool RequestQuit();

  /// Whether the game goes on while it is in the background; default true (the game manager
  /// switches it off, as a phone game does).
  bool RunInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool run);
  /// The one way in for whether the game is in the foreground: on the desktop the window's focus
  /// and minimising, in a browser the page's visibility. Default true.
  void SetInForeground(bool foreground);
  bool InForeground() const { return inForeground_; }
  /// In the background with running there off: the frame loop runs no game frames (game and real
  /// time stand still) and holds the sound until the game is back. Traced as `background`
  /// (`paused`) at each change.
  bool Suspended() const { return !inForeground_ && !runInBackground_; }

  /// Preferences live here: `--data-dir`, else $XDG_DATA_HOME/prankpose (~/.local/share/prankpose).
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  /// Temporary cache: `--data-dir`/cache, else $XDG_CACHE_HOME/prankpose (~/.cache/prankpose).
  const std::filesystem::path& TemporaryCacheFolder() const { return cacheFolder_; }
  const std::filesystem::path& AssetsFolder() const { return assetsFolder_; }

  /// Creates the data and cache folders. One that cannot be made (a read-only data folder) stops
  /// nothing: a warning says what this run cannot keep (the preference store falls back to memory).
  void CreateFolders() const;

 private:
  /// The packaged assets when no folder is given: the installed or source data/ folder, in a
  /// page the data preloaded at /data.
  static std::filesystem::path DefaultAssetsFolder();
  std::string productName_;
  std::string version_;
  std::string contentServer_;
  bool analytics_ = true;
  int targetFrameRate_ = -1;
  int sleepTimeout_ = kNeverSleep;
  bool quitRequested_ = false;
  std::function<bool()> wantsToQuit_;
  bool runInBackground_ = true;
  bool inForeground_ = true;
  std::filesystem::path dataFolder_;
  std::filesystem::path cacheFolder_;
  std::filesystem::path assetsFolder_;
};

}  // namespace engine
