#include "game/stage/analytics.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/trace.h"

namespace game {

namespace {
struct State {
  AnalyticsDef def;
  bool initialized = false;
};
State& Get() {
  static engine::RunStatic<State> state;
  return *state;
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
  if (s.def.folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(s.def.folder, ec);
  const std::filesystem::path file = s.def.folder / kFileName;
  std::ofstream out(file, std::ios::app);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  out << fmt::format("{{\"event\":\"initialize\",\"time\":{},\"platform\":{},\"version\":{}}}\n", seconds,
                     engine::Trace::Quote(s.def.platform), engine::Trace::Quote(s.def.version));
  out.flush();
  if (!out)
    engine::Log::Warn("analytics could not write its record to '{}': running without it", file.string());
  return true;
}

}  // namespace game
