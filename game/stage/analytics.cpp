#include "game/stage/analytics.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace game {

namespace {
struct State {
  AnalyticsDef def;
  bool initialized = false;
};
State& Get() {
  static State state;
  return state;
}
}  // namespace

void Analytics::Configure(AnalyticsDef def) { Get() = State{std::move(def), false}; }

const AnalyticsDef& Analytics::Settings() { return Get().def; }

bool Analytics::IsInitialized() { return Get().initialized; }

bool Analytics::Initialize() {
  State& s = Get();
  if (s.initialized) return true;
  if (!s.def.enabled) return false;
  s.initialized = true;
  engine::TraceEvent("analytics").Str("phase", "start").Emit();
  if (s.def.folder.empty()) return true;
  engine::Files::CreateFolders(s.def.folder);
  const std::filesystem::path file = s.def.folder / kFileName;
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Appended as the game's own file: a pipe, a device or a link in its place is refused, not
  // waited on or followed.
  const engine::FileStatus written = engine::Files::AppendText(
      file, fmt::format("{{\"event\":\"initialize\",\"time\":{},\"platform\":{},\"version\":{}}}\n", seconds,
                        engine::Trace::Quote(s.def.platform), engine::Trace::Quote(s.def.version)));
  if (!written.Ok()) engine::Log::Warn("analytics could not write its record ({}): running without it", written.message);
  return true;
}

void Analytics::Stop() {
  if (!std::exchange(Get().initialized, false)) return;
  engine::TraceEvent("analytics").Str("phase", "stop").Emit();
}

}  // namespace game
