#pragma once
// A whole headless run for tests, made by the same definition as the app's (engine/setup/run.h):
// platform services, preference store, web client and every system, stepped at fixed 1/60 s.
//
//   engine::test::RunTestContext ctx{{.group = framework::RegisterFramework}};
//   ctx.Spawn("Manager").AddComponent<...>();
//   ctx.Step(10);
//   ctx.Relaunch({...});   // the next launch of the game: class-wide state starts afresh
#include <optional>
#include <utility>

#include "engine/setup/run.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {

namespace detail {
struct OwnedRun {
  explicit OwnedRun(RunDef def) { owned.emplace(std::move(def)); }
  std::optional<Run> owned;
};
}  // namespace detail

class RunTestContext : private detail::OwnedRun, public RuntimeDriver {
 public:
  explicit RunTestContext(RunDef def = {}) : OwnedRun(std::move(def)), RuntimeDriver(owned->Rt()) {}

  engine::Run& GetRun() { return *owned; }

  /// Ends this run as the app ends one (objects, then services; every RunStatic back to its
  /// declared value once no other run is live) and makes the next one from `def`.
  void Relaunch(RunDef def) {
    owned.reset();
    owned.emplace(std::move(def));
    Drive(owned->Rt());
  }
};

}  // namespace engine::test
