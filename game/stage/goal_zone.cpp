#include "game/stage/goal_zone.h"

#include "engine/core/transform.h"

namespace game {

engine::Vector3 GoalZone::GoalCentre() const { return GetTransform().Position(); }

}  // namespace game
