#include "game/stage/analytics.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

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
  s.initialized = true;
  engine::TraceEvent("analytics").Str("phase", "start").Emit();
  if (def.folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(def.folder, ec);
  const std::filesystem::path file = def.folder / kFileName;
  std::ofstream out(file, std::ios::app);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  out << fmt::format("{{\"event\":\"initialize\",\"time\":{},\"platform\":{},\"version\":{}}}\n", seconds,
                     engine::Trace::Quote(def.platform), engine::Trace::Quote(def.version));
  out.flush();
  if (!out)
    engine::Log::Warn("analytics could not write its record to '{}': running without it", file.string());
  return true;
}

void Analytics::Stop() {
  if (!std::exchange(Get().initialized, false)) return;
  engine::TraceEvent("analytics").Str("phase", "stop").Emit();
}

}  // namespace game
