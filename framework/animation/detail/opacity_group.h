#pragma once
// The opacity group that blink and fade animations drive (the animation family's own tests may include it).
#include <string_view>

#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
class Component;
}  // namespace engine

namespace framework::detail {

/// The opacity group on `animation`'s element with its opacity set to 1, or none with a warning
/// that names the element and what to add.
engine::Ref<engine::CanvasGroup> TakeOpacityGroup(engine::Component& animation, std::string_view typeName);

}  // namespace framework::detail
