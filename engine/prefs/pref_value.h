#pragma once
// The three kinds of value a preference can hold.
#include <string>
#include <variant>

namespace engine {

/// A stored preference: a 32-bit int, a float or a UTF-8 string (bytes kept as given).
using PrefValue = std::variant<int, float, std::string>;

}  // namespace engine
