#pragma once
// UI elements for the animation tests: the framework's headless run (fixed 1/60 s frames, traces
// collected), elements with layout rects, and curves shared the way scene data shares them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/animation_curve.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework::test {

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const char* what, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class AnimationTest : public FrameworkTest {
 protected:
  static constexpr float kFrame = engine::test::EngineTestContext::kFrame;

  /// An active element with a layout rect at `anchored`.
  engine::GameObject& Element(const std::string& name = "Element", engine::Vector2 anchored = {}) {
    engine::GameObject& o = ctx.Spawn(name);
    o.GetTransform().AddRect();
    o.GetTransform().SetAnchoredPosition(anchored);
    return o;
  }
  static engine::Vector2 Anchored(const engine::GameObject& o) { return o.GetTransform().RectData()->anchoredPosition; }
  static engine::Vector3 Scale(const engine::GameObject& o) { return o.GetTransform().LocalScale(); }
  /// Runs frames until `seconds` of real time have passed (rounded up to whole frames).
  void Seconds(float seconds) { ctx.Step(static_cast<int>(seconds / kFrame + 0.999f)); }
  static void Pause(bool paused) { engine::Time::SetTimeScale(paused ? 0.0f : 1.0f); }

  /// A curve that eases out: 0 at 0, 1 at 1, more than linear in between.
  static std::shared_ptr<const engine::AnimationCurve> EaseOut() {
    return std::make_shared<engine::AnimationCurve>(std::vector<engine::Keyframe>{{0, 0, 2, 2}, {1, 1, 0, 0}});
  }
};

}  // namespace framework::test
