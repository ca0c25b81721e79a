#pragma once
// Internal to game/stage (and its tests): where objects appear on the screen, in pixels from the
// lower-left corner.
#include "engine/core/result.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game::detail {

/// A world point as the main camera sees it; an error without a main camera or when the point is
/// behind it.
engine::Result<engine::Vector2> ProjectToScreen(engine::Vector3 world);
/// A UI element's rect centre (overlay canvases are in pixels already; world-space canvases are
/// projected), or a world object's position projected; an error as above.
engine::Result<engine::Vector2> ScreenPointOf(const engine::Transform& transform);
/// Moves a marker rect of an overlay canvas so that its pivot lies over `world` as the main camera
/// sees it; without a main camera its anchored position becomes (0, 0).
void PlaceOverWorldPoint(engine::Transform& marker, engine::Vector3 world);

}  // namespace game::detail
