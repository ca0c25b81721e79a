/*
 * Reduces trigger contacts to one touched or untouched state per target and passes each change on
 * to the play screen. Both callbacks update contacts_ first and go on only when it turns from
 * empty to filled or back, so one target moves the shared count by one. Without the play screen
 * found in Awake, they do nothing.
 */
#include "game/pranks/chair_collider.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/pranks/ani_parents.h"
#include "game/pranks/detail/sensor_support.h"
#include "game/stage/play_screen.h"

namespace game {

void ChairCollider::Awake() { playScreen = detail::FindPlayScreen(*this); }

void ChairCollider::OnTriggerEnter(engine::Collider& other) {
  PlayScreen* screen = playScreen.Get();
  if (!screen || !other.Owner().CompareTag(AniParents::kContactTag)) return;
  // Refs that have gone null are dropped before the test below; a leftover one would make this
  // target look touched already, and the new touch would not count.
  std::erase_if(contacts_, [](const engine::Ref<engine::Collider>& c) { return !c; });
  const bool wasTouched = !contacts_.empty();
  if (std::find(contacts_.begin(), contacts_.end(), engine::Ref<engine::Collider>(other)) == contacts_.end())
    contacts_.emplace_back(&other);
  if (wasTouched) return;
  screen->collisionCount += 1;
  screen->SetAnswerPointColor(GetTransform(), true);
  // The count is raised first, so with three targets the third touch compares 3 with 3 and sets
  // the flag.
  if (screen->targetCount == screen->collisionCount) AniParents::isClear = true;
  detail::ReportTarget(*screen, GetTransform(), true, screen->collisionCount);
}

void ChairCollider::OnTriggerExit(engine::Collider& other) {
  PlayScreen* screen = playScreen.Get();
  if (!screen || !other.Owner().CompareTag(AniParents::kContactTag)) return;
  std::erase_if(contacts_, [&](const engine::Ref<engine::Collider>& c) { return !c || c.Get() == &other; });
  if (!contacts_.empty()) return;
  // The play screen resets its count at each stage load, possibly while this target was touched.
  screen->collisionCount = std::max(0, screen->collisionCount - 1);
  screen->SetAnswerPointColor(GetTransform(), false);
  AniParents::isClear = false;
  detail::ReportTarget(*screen, GetTransform(), false, screen->collisionCount);
}

}  // namespace game
