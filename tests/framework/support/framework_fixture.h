#pragma once
// A headless run for the framework's tests: the engine test context, a preference store kept in
// memory, platform services whose clock the test sets, and the trace and log lines collected.
// Class-wide framework state is cleared before and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/register_core_components.h"
#include "framework/core/run_services.h"
#include "framework/publishing/publish_manager.h"
#include "framework/publishing/register_publishing_components.h"
#include "tests/support/engine_test_context.h"

namespace framework::test {

struct TraceLine {
  std::string event;
  std::string fields;
};

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    RegisterFrameworkCoreComponents(engine::ComponentRegistry::Instance());
    RegisterPublishingComponents(engine::ComponentRegistry::Instance());
    ResetFrameworkStatics();
    engine::Prefs::Install(&store);
    SetNow({2027, 3, 10, 12, 0, 0});
    RunServices::Install(platform.get());
    engine::Trace::SetSink([this](std::string_view e, std::string_view f) {
      trace.push_back({std::string(e), std::string(f)});
    });
    logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warn) log.emplace_back(line);
    });
    engine::Log::SetConsoleEnabled(false);
  }
  ~FrameworkTest() override {
    engine::Log::SetConsoleEnabled(true);
    engine::Log::RemoveSink(logSink);
    engine::Trace::SetSink(nullptr);
    RunServices::Install(nullptr);
    engine::Prefs::Install(nullptr);
    ResetFrameworkStatics();
  }

  static void ResetFrameworkStatics() {
    PreferencesManager::ResetStatics();
    PublishManager::ResetStatics();
  }

  /// The local clock shows `now` from here on and advances with AdvanceGameTime only.
  void SetNow(engine::DateTime now) { platform->clock = engine::LocalClock({.start = now, .followGameTime = true}); }

  /// A PublishManager with the given release date, awake.
  PublishManager& SpawnPublishManager(int year, int month, int day, int hour = 0) {
    engine::GameObject& o = ctx.Spawn("Publishing");
    o.SetActive(false);
    auto* p = o.AddComponent<PublishManager>();
    p->releaseYear = year;
    p->releaseMonth = month;
    p->releaseDay = day;
    p->releaseHour = hour;
    o.SetActive(true);
    return *p;
  }

  std::vector<std::string> TraceOf(std::string_view event) const {
    std::vector<std::string> out;
    for (const TraceLine& l : trace)
      if (l.event == event) out.push_back(l.fields);
    return out;
  }
  bool Logged(std::string_view part) const {
    for (const std::string& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  engine::test::EngineTestContext ctx;
  engine::PreferenceStore store;
  std::unique_ptr<engine::PlatformServices> platform =
      std::make_unique<engine::PlatformServices>(engine::PlatformDef{.headless = true}, engine::DeviceFacts{});
  std::vector<TraceLine> trace;
  std::vector<std::string> log;
  engine::Log::SinkId logSink = 0;
};

}  // namespace framework::test
