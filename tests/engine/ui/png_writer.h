#pragma once
// Test helper: encodes pixels (top row first, as files store them) to PNG bytes.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace engine::test {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& topRowFirst);

}  // namespace engine::test
