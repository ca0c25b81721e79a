#pragma once
// Internal to game/stage (and its tests): the `stage_loaded` trace event of a freshly loaded stage.
#include <string>
#include <string_view>

namespace game::detail {

/// The knobs (registration order) and the "TargetPoint" objects (play screen order) as JSON
/// arrays with their screen positions.
std::string KnobsJson();
std::string TargetsJson();
void TraceStageLoaded(int index, int total, std::string_view templateName);

}  // namespace game::detail
