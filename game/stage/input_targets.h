#pragma once
// Named input-script targets resolved to screen pixels (origin lower-left) for the app's input
// scripts: "knob:I", "target:J", "button:start", "button:prank", "button:next", "button:settings",
// "button:ok" and "button:no" (of the topmost dialog shown), "button:close" (of the topmost panel
// shown), or the path of a scene object from a root ("Canvas/PlayScreen/PrankButton").
#include <string_view>

#include "engine/core/result.h"
#include "engine/math/vector2.h"

namespace game {

/// The target's place on the screen, or an error that names it and says why when it does not
/// exist or is not shown.
engine::Result<engine::Vector2> ResolveInputTarget(std::string_view target);

}  // namespace game
