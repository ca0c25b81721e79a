/*
 * Keeps the settings and state of the run for other code to read. The constructor fills gaps in
 * its definition from build constants and the environment, and the numeric setters refuse a value
 * out of range with a warning and keep the old one. Quitting just raises a flag, and being
 * suspended is worked out from two other flags, so both of their setters compare it before and
 * after.
 */
#include "engine/platform/application.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/core/files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// $var/prankpose when the variable holds an absolute path, else $HOME/fallback/prankpose.
fs::path XdgFolder(const char* var, const char* fallback) {
  const char* value = std::getenv(var);
  if (value && value[0] == '/') return fs::path(value) / "prankpose";
  const char* home = std::getenv("HOME");
  // With HOME unset or empty the data folder becomes /tmp/.local/share/prankpose.
  return fs::path(home && *home ? home : "/tmp") / fallback / "prankpose";
}

}  // namespace

Application::Application(const ApplicationDef& def)
    : productName_(def.productName),
      version_(def.version.empty() ? PRANKPOSE_VERSION_TEXT : def.version),
      contentServer_(def.contentServer),
      analytics_(def.analytics),
      targetFrameRate_(def.targetFrameRate) {
  // One given folder moves both data and cache, and the XDG variables are then not read.
  if (def.dataDir) {
    dataFolder_ = *def.dataDir;
    cacheFolder_ = *def.dataDir / "cache";
  } else {
    dataFolder_ = XdgFolder("XDG_DATA_HOME", ".local/share");
    cacheFolder_ = XdgFolder("XDG_CACHE_HOME", ".cache");
  }
  assetsFolder_ = def.assetsDir ? *def.assetsDir : DefaultAssetsFolder();
}

#if defined(__EMSCRIPTEN__)
// A page has the packaged data preloaded at /data; node, which runs the browser build's unit
// tests on the real disk, finds them where the build was made.
fs::path Application::DefaultAssetsFolder() {
  // With the error code, a failed lookup reads as no folder instead of throwing.
  std::error_code ec;
  return fs::is_directory("/data", ec) ? fs::path("/data") : fs::path(PRANKPOSE_DEFAULT_ASSETS);
}

std::string_view Application::Platform() const { return "WebGL"; }
#else
fs::path Application::DefaultAssetsFolder() { return PRANKPOSE_DEFAULT_ASSETS; }

std::string_view Application::Platform() const { return "Linux"; }
#endif

void Application::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond != -1 && (framesPerSecond < 1 || framesPerSecond > 1000)) {
    Log::Warn("SetTargetFrameRate({}) ignored: use -1 or 1..1000 frames per second", framesPerSecond);
    return;
  }
  targetFrameRate_ = framesPerSecond;
}

void Application::SetSleepTimeout(int seconds) {
  if (seconds != kNeverSleep && seconds < 0) {
    Log::Warn("SetSleepTimeout({}) ignored: use seconds >= 0 or kNeverSleep", seconds);
    return;
  }
  sleepTimeout_ = seconds;
}

void Application::Quit() {
  // Later calls stop here, so the quit event is traced once.
  if (quitRequested_) return;
  quitRequested_ = true;
  TraceEvent("quit").Emit();
}

bool Application::RequestQuit() {
  // A refusal leaves the quit flag untouched, so the next request asks the handler again.
  if (wantsToQuit_ && !wantsToQuit_()) return false;
  Quit();
  return true;
}

void Application::SetRunInBackground(bool run) {
  const bool was = Suspended();
  runInBackground_ = run;
  // Traced only when the outcome changes: with the game already in the foreground, switching this
  // off suspends nothing and emits nothing.
  if (Suspended() != was) TraceEvent("background").Bool("paused", Suspended()).Emit();
}

void Application::SetInForeground(bool foreground) {
  const bool was = Suspended();
  inForeground_ = foreground;
  if (Suspended() != was) TraceEvent("background").Bool("paused", Suspended()).Emit();
}

void Application::CreateFolders() const {
  const std::pair<const fs::path&, const char*> folders[] = {
      {dataFolder_, "preferences are kept in memory"},
      {cacheFolder_, "downloads and analytics are not kept"},
  };
  for (const auto& [folder, consequence] : folders) {
    FileStatus status = Files::CreateFolders(folder);
    if (!status.Ok()) Log::Warn("cannot create the folder {}; {} for this run", status.message, consequence);
  }
}

}  // namespace engine
