#pragma once
// Internal to game/stage (and its tests): the `stage_loaded` trace event of a freshly loaded stage.
#include <string_view>

namespace game::detail {

/// Writes `stage_loaded` with the knobs (registration order) and the "TargetPoint" objects (play
/// screen order) at their screen positions; nothing when no trace is written.
void TraceStageLoaded(int index, int total, std::string_view templateName);

}  // namespace game::detail
