/*
 * Builds the JSON of one trace event about a loaded stage. TraceStageLoaded gathers two arrays,
 * the knobs from StageManager's shared list and the targets from the current run by tag, and adds
 * them as raw JSON. World points go through the main camera, so it must already stand in its place
 * for the pixel positions to be right.
 */
#include "game/stage/detail/stage_trace.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/trace.h"
#include "game/stage/detail/screen_position.h"
#include "game/stage/goal_zone.h"
#include "game/stage/stage_handle.h"
#include "game/stage/stage_manager.h"

namespace game::detail {

namespace {
// A point that cannot be projected (no camera, behind it) is written as null.
std::string ScreenJson(const engine::Result<engine::Vector2>& p) {
  return p.HasError() ? "null" : fmt::format("[{},{}]", p.Get().x, p.Get().y);
}

std::string KnobsJson() {
  std::string out = "[";
  const auto& knobs = StageManager::handelsUI;
  for (size_t i = 0; i < knobs->size(); ++i) {
    const StageHandle* knob = knobs[i].Get();
    // An empty slot keeps its entry with a null position, so the indices still match the
    // registration list.
    const engine::Result<engine::Vector2> p = knob ? ScreenPointOf(knob->GetTransform()) : engine::Fail("no knob");
    // Doubled braces are fmt's escape for single ones; knob 1 at pixel (120, 80) becomes
    // ,{"index":1,"screen":[120,80]}.
    out += fmt::format("{}{{\"index\":{},\"screen\":{}}}", i ? "," : "", i, ScreenJson(p));
  }
  return out + "]";
}

/// `"screen":[x,y],"world":[x,y,z]` of a world point.
std::string PlaceJson(engine::Vector3 w) {
  return fmt::format("\"screen\":{},\"world\":[{},{},{}]", ScreenJson(ProjectToScreen(w)), w.x, w.y, w.z);
}

std::string TargetsJson() {
  std::vector<engine::GameObject*> targets;
  // Without a current run the list stays empty and the result is [].
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->FindAllWithTag("TargetPoint", targets);
  std::string out = "[";
  for (size_t j = 0; j < targets.size(); ++j) {
    const engine::Transform& target = targets[j]->GetTransform();
    // The target's own place sits directly in the entry, while its goal's place gets an object of
    // its own, because both use the same keys.
    out += fmt::format("{}{{\"index\":{},{},\"goal\":{{{}}}}}", j ? "," : "", j, PlaceJson(target.Position()),
                       PlaceJson(GoalOf(target)));
  }
  return out + "]";
}

}  // namespace

void TraceStageLoaded(int index, int total, std::string_view templateName) {
  // Checked first, because building the arrays searches the run's objects and projects their
  // points.
  if (!engine::Trace::Enabled()) return;
  engine::TraceEvent("stage_loaded")
      .Int("index", index)
      .Int("total", total)
      .Str("template", templateName)
      .Raw("knobs", KnobsJson())
      .Raw("targets", TargetsJson())
      .Emit();
}

}  // namespace game::detail
