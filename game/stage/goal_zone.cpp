/*
 * Searches the running scene's zones for one that counts a target; GoalOf and IsCarried both rest
 * on that one search, so they agree for the same scene state.
 */
#include "game/stage/goal_zone.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {

namespace {
const GoalZone* ZoneOf(const engine::Transform& target) {
  std::vector<GoalZone*> zones;
  // With no current runtime the list stays empty, so a target is its own goal and not carried.
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->FindObjectsOfType(zones);
  for (const GoalZone* zone : zones)
    if (zone->Counts(target)) return zone;
  return nullptr;
}
}  // namespace

engine::Vector3 GoalZone::GoalCentre() const { return GetTransform().Position(); }

engine::Vector3 GoalOf(const engine::Transform& target) {
  const GoalZone* zone = ZoneOf(target);
  return zone ? zone->GoalCentre() : target.Position();
}

bool IsCarried(const engine::Transform& target) { return ZoneOf(target) != nullptr; }

}  // namespace game
