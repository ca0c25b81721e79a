/*
 * Turns trigger contacts into a shared clear flag and marker colours. Both handlers do nothing
 * until Awake has found the play screen and MainScene::gameStart is set. Stay writes
 * AniParents::isClear again on each call, so when one of two targets leaves, Exit sets it false
 * and the other's next stay sets it true.
 */
#include "game/pranks/fart_collider.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/pranks/ani_parents.h"
#include "game/pranks/detail/sensor_support.h"
#include "game/stage/main_scene.h"
#include "game/stage/play_screen.h"

namespace game {

namespace {
constexpr const char* kTargetTag = "TargetPoint";
}

bool FartCollider::Counts(const engine::Transform& target) const { return target.Owner().CompareTag(kTargetTag); }

void FartCollider::Awake() { playScreen = detail::FindPlayScreen(*this); }

void FartCollider::OnTriggerStay(engine::Collider& other) {
  PlayScreen* screen = playScreen.Get();
  if (!screen || !MainScene::gameStart || !other.Owner().CompareTag(kTargetTag)) return;
  AniParents::isClear = true;
  engine::Transform& target = other.GetTransform();
  screen->SetAnswerPointColor(target, true);
  // The search keeps one entry per target, so the reported size counts targets, not physics steps.
  if (std::find(inside_.begin(), inside_.end(), engine::Ref<engine::Transform>(target)) == inside_.end()) {
    inside_.emplace_back(&target);
    detail::ReportTarget(*screen, target, true, static_cast<int>(inside_.size()));
  }
}

void FartCollider::OnTriggerExit(engine::Collider& other) {
  PlayScreen* screen = playScreen.Get();
  if (!screen || !MainScene::gameStart || !other.Owner().CompareTag(kTargetTag)) return;
  AniParents::isClear = false;
  engine::Transform& target = other.GetTransform();
  screen->SetAnswerPointColor(target, false);
  // Empty references go too, so that the size reported next does not count them.
  std::erase_if(inside_, [&](const engine::Ref<engine::Transform>& t) { return t.Get() == &target || !t; });
  detail::ReportTarget(*screen, target, false, static_cast<int>(inside_.size()));
}

}  // namespace game
