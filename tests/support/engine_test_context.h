#pragma once
// Headless engine for tests: a bare runtime with fixed 1/60 s frames and the core components
// registered, for the engine's own modules. Tests that play a scene with services (the framework's,
// the game's) make a whole run instead: tests/support/run_test_context.h.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/component_registry.h"
#include "engine/core/runtime.h"

namespace engine::test {

/// Steps and fills a runtime that its owner keeps.
class RuntimeDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit RuntimeDriver(Runtime& runtime) : runtime_(&runtime) {}
  RuntimeDriver(const RuntimeDriver&) = delete;
  RuntimeDriver& operator=(const RuntimeDriver&) = delete;

  Runtime& Rt() { return *runtime_; }
  void Step(int frames = 1, float realDelta = kFrame) {
    for (int i = 0; i < frames; ++i) runtime_->Frame(realDelta);
  }
  GameObject& Spawn(std::string name, Transform* parent = nullptr) {
    return runtime_->CreateObject(std::move(name), parent);
  }

 protected:
  /// The owner made a new runtime (a relaunch).
  void Drive(Runtime& runtime) { runtime_ = &runtime; }

 private:
  Runtime* runtime_;
};

namespace detail {
// Made before the driver that refers to it (a base is made before the next base).
struct OwnedRuntime {
  Runtime owned;
};
}  // namespace detail

class EngineTestContext : private detail::OwnedRuntime, public RuntimeDriver {
 public:
  EngineTestContext() : RuntimeDriver(owned) { RegisterCoreComponents(ComponentRegistry::Instance()); }
};

/// Records its call points as "<name>.<CallPoint>" into a shared log, so tests compare the order
/// of calls across components with a table.
class LoggingComponent : public Component {
 public:
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  std::string label = "?";
  bool logFixed = false;  ///< FixedUpdate runs on its own clock; most tables leave it out
  std::function<void(LoggingComponent&, const char*)> onCall;

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void FixedUpdate() override {
    if (logFixed) Record("FixedUpdate");
  }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* what) {
    Log().push_back(label + "." + what);
    if (onCall) onCall(*this, what);
  }
};

}  // namespace engine::test
