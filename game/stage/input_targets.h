#pragma once
// Named input-script targets resolved to screen pixels (origin lower-left) for the app's input
// scripts: "knob:I", "target:J", "button:start", "button:prank", "button:next", "button:settings",
// "button:ok" and "button:no" (of the topmost dialog shown), "button:close" (of the topmost panel
// shown), or the path of a scene object from a root ("Canvas/PlayScreen/PrankButton").
#include <string>
#include <string_view>

#include "engine/math/vector2.h"

namespace game {

/// False, with `error` saying why, when the target does not exist or is not shown.
bool ResolveInputTarget(std::string_view target, engine::Vector2& screen, std::string& error);

}  // namespace game
