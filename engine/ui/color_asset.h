#pragma once
// A colour kept in its own file so several screens can share it: {"color": [r, g, b, a]} with
// channels 0..1 (alpha may be left out) or {"color": "#RRGGBB"} / "#RRGGBBAA".
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

/// On failure returns false, leaves `out` alone and sets `error` (which names the place).
bool ParseColorAsset(std::string_view json, Color& out, std::string& error);

}  // namespace engine
