/*
 * Keeps the settings and a started flag as state of the current run, and appends one JSON line to
 * a file when measuring starts. Initialize takes its settings from Settings, which prefers what
 * Configure stored over the running application's values. The flag guards both ends: trace events
 * and the record come just with a change from off to on or back, so repeated calls do nothing
 * more.
 */
#include "game/stage/analytics.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"
#include "engine/platform/platform_services.h"

namespace game {

namespace {
struct State {
  std::optional<AnalyticsDef> configured;
  bool initialized = false;
};
State& Get() {
  static engine::RunStatic<State> state;
  return *state;
}
}  // namespace

// Replacing the whole state also clears the started flag, without a stop event, so the next
// Initialize runs in full with the new settings.
void Analytics::Configure(AnalyticsDef def) { Get() = State{std::move(def), false}; }

AnalyticsDef Analytics::Settings() {
  if (const std::optional<AnalyticsDef>& configured = Get().configured) return *configured;
  const engine::Runtime* run = engine::Runtime::Current();
  const engine::PlatformServices* platform = run ? run->System<engine::PlatformServices>() : nullptr;
  if (!platform) return {};
  const engine::Application& application = platform->application;
  return {.folder = application.TemporaryCacheFolder(),
          .enabled = application.AnalyticsEnabled(),
          .platform = std::string(application.Platform()),
          .version = application.Version()};
}

bool Analytics::IsInitialized() { return Get().initialized; }

bool Analytics::Initialize() {
  State& s = Get();
  if (s.initialized) return true;
  const AnalyticsDef def = Settings();
  if (!def.enabled) return false;
  // Set before the file is touched, so a failed write still counts as started and is not tried
  // again until Stop or Configure clears the flag.
  s.initialized = true;
  engine::TraceEvent("analytics").Str("phase", "start").Emit();
  if (def.folder.empty()) return true;
  engine::Files::CreateFolders(def.folder);
  const std::filesystem::path file = def.folder / kFileName;
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Appended as the game's own file: a pipe, a device or a link in its place is refused, not
  // waited on or followed.
  const engine::FileStatus written = engine::Files::AppendText(
      file, fmt::format("{{\"event\":\"initialize\",\"time\":{},\"platform\":{},\"version\":{}}}\n", seconds,
                        engine::Trace::Quote(def.platform), engine::Trace::Quote(def.version)));
  if (!written.Ok()) engine::Log::Warn("analytics could not write its record ({}): running without it", written.message);
  return true;
}

void Analytics::Stop() {
  // The exchange clears the flag and returns its old value, so a second Stop emits no event.
  if (!std::exchange(Get().initialized, false)) return;
  engine::TraceEvent("analytics").Str("phase", "stop").Emit();
}

}  // namespace game
