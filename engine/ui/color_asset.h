#pragma once
// A colour kept in its own file so several screens can share it: {"color": [r, g, b, a]} with
// channels 0..1 (alpha may be left out) or {"color": "#RRGGBB"} / "#RRGGBBAA".
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/math/color.h"

namespace engine {

/// The colour, or an error that names the place in the text.
Result<Color> ParseColorAsset(std::string_view json);

}  // namespace engine
