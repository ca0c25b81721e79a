/*
 * Runs the posing part of a stage and hands over to the prank. Init pairs the target points tagged
 * in the loaded stage with a marker pool that Awake has filled, and target j keeps index j in
 * every list. Reports of contact come in through SetAnswerPointColor, and the colour of a marker's
 * image is itself the record of whether its target is touched; no separate flag is kept.
 * LateUpdate keeps markers on moving targets until prankStarted is set, which freezes colours and
 * positions until the next Init.
 */
#include "game/stage/play_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/animation/ui_scale_animation.h"
#include "framework/core/component_extensions.h"
#include "framework/core/localization_manager.h"
#include "framework/core/sound_manager.h"
#include "framework/ui/common_ui.h"
#include "game/stage/detail/held_knob.h"
#include "game/stage/detail/screen_position.h"
#include "game/stage/goal_zone.h"
#include "game/stage/stage_handle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_prank.h"

namespace game {

// The listeners are added before the template check, so a screen without markers still follows the
// language and its prank button still works.
void PlayScreen::Awake() {
  framework::LocalizationManager::Changed().Add(*this, [this] { ShowStageNumber(); });
  if (engine::Button* button = prankButton.Get())
    button->onClick.AddListener(*this, [this] { OnClickPrank(); });
  else
    engine::Log::Warn("PlayScreen on '{}' has no prankButton: no prank can be started", Name());

  const engine::Template* marker = correctAnswerPoint.Get();
  if (!marker) {
    engine::Log::Warn("PlayScreen on '{}' has no correctAnswerPoint template: targets get no markers", Name());
    return;
  }
  // Each copy fills the same index in the three lists. If a copy can't be made, answerPoints stays
  // shorter than kMarkerCount while the fixed arrays hold empty refs, so loops over markers check
  // answerPoints.size() or the ref itself.
  engine::Runtime* runtime = Owner().Space().Owner();
  for (int i = 0; i < kMarkerCount; ++i) {
    engine::GameObject* copy = runtime->Instantiate(*marker, engine::Vector3{}, engine::Quaternion::Identity());
    if (!copy) return;
    copy->GetTransform().SetParent(&GetTransform(), true);
    copy->SetActive(false);
    answerPointImages[static_cast<size_t>(i)] = copy->GetComponent<engine::Image>();
    answerPointPulses[static_cast<size_t>(i)] = copy->GetComponent<framework::UIScaleAnimation>();
    answerPoints.emplace_back(&copy->GetTransform());
  }
}

void PlayScreen::HideMarkers() {
  for (auto& marker : answerPoints)
    if (engine::Transform* t = marker.Get()) t->Owner().SetActive(false);
}

// The index isn't checked against the pool here; callers must pass 0 to kMarkerCount - 1.
void PlayScreen::SetMarkerColor(int index, bool touched) {
  if (engine::Image* image = answerPointImages[static_cast<size_t>(index)].Get())
    image->SetColor(touched ? kTouchedColor : kNotTouchedColor);
  SetMarkerPulse(index, !touched);
}

void PlayScreen::SetMarkerPulse(int index, bool pulsing) {
  framework::UIScaleAnimation* pulse = answerPointPulses[static_cast<size_t>(index)].Get();
  if (!pulse) return;
  if (pulsing) {
    framework::PlayBackAndForth(*pulse);  // nothing while the screen is hidden; OnEnable starts it then
  } else {
    pulse->StopAnimation();
    pulse->GetTransform().SetLocalScale(pulse->initScale);
  }
}

// Scale follows 1 + kPopGrowth * left², with left falling from 1 to 0. It starts at 1.6 times the
// rest size, is 1.15 times at 0.15 s (left 0.5) and nears 1 at 0.3 s. The pulse is stopped first
// because both would write the same scale.
engine::Sequence PlayScreen::PopMarker(int index) {
  const size_t i = static_cast<size_t>(index);
  const bool touched = IsTouched(index);
  if (framework::UIScaleAnimation* pulse = answerPointPulses[i].Get()) pulse->StopAnimation();
  // Large at once, then back to its size, easing out: a pop the eye catches in a busy pose.
  for (float t = 0.0f; t < kPopSeconds; t += engine::Time::UnscaledDeltaTime()) {
    // Looked up again each frame, since the marker may be gone after a wait; the routine then just
    // ends.
    const framework::UIScaleAnimation* pulse = answerPointPulses[i].Get();
    engine::Transform* marker = answerPoints[i].Get();
    if (!pulse || !marker) co_return;
    const float left = 1.0f - t / kPopSeconds;
    marker->SetLocalScale(pulse->initScale * (1.0f + kPopGrowth * left * left));
    co_await engine::NextFrame{};
  }
  if (const framework::UIScaleAnimation* pulse = answerPointPulses[i].Get())
    pulse->GetTransform().SetLocalScale(pulse->initScale);
  // An untouched marker goes back to pulsing after its pop; a touched one stays at rest.
  SetMarkerPulse(index, !touched);
}

// Exact comparison of colours works because SetMarkerColor writes this very constant. Tinting a
// marker in any other way would make its target count as untouched.
bool PlayScreen::IsTouched(int j) const {
  if (j < 0 || j >= kMarkerCount) return false;
  const engine::Image* image = answerPointImages[static_cast<size_t>(j)].Get();
  return image && image->GetColor() == kTouchedColor;
}

// Counts no further than the pool, so AllTouched can hold only on stages with at most kMarkerCount
// targets.
int PlayScreen::TouchedCount() const {
  int touched = 0;
  for (int j = 0; j < targetCount && j < kMarkerCount; ++j) touched += IsTouched(j) ? 1 : 0;
  return touched;
}

// Acts only when the wanted state differs from prankPulsing_, so repeated calls during a pose
// don't restart a running pulse.
void PlayScreen::UpdatePrankPulse() {
  framework::UIScaleAnimation* pulse = prankPulse.Get();
  const bool pulsing = !prankStarted && AllTouched();
  if (!pulse || pulsing == prankPulsing_) return;
  prankPulsing_ = pulsing;
  if (pulsing) {
    framework::PlayBackAndForth(*pulse);
  } else {
    pulse->StopAnimation();
    pulse->GetTransform().SetLocalScale(pulse->initScale);
  }
}

void PlayScreen::OnEnable() {
  for (int i = 0; i < kMarkerCount; ++i) {
    const engine::Image* image = answerPointImages[static_cast<size_t>(i)].Get();
    SetMarkerPulse(i, image && image->GetColor() == kNotTouchedColor);
  }
  // Forgetting the old state makes UpdatePrankPulse see a change and start the pulse again if all
  // targets are still touched; with the flag left true it would return early.
  prankPulsing_ = false;
  UpdatePrankPulse();
}

void PlayScreen::ShowStageNumber() {
  if (engine::Text* text = stageText.Get())
    text->SetText(framework::LocalizationManager::Format("play.stage", engine::Prefs::GetInt("StageTotalNum", 1)));
}

// All markers are hidden first because the stage before may have used more of them than this one
// does.
void PlayScreen::Init() {
  HideMarkers();
  ShowStageNumber();

  std::vector<engine::GameObject*> found;
  if (engine::Runtime* runtime = Owner().Space().Owner()) runtime->FindAllWithTag("TargetPoint", found);
  targetPoints.assign(found.size(), nullptr);
  if (found.size() > answerPoints.size())
    engine::Log::Warn("stage has {} target points but the play screen has {} markers: the rest show none",
                      found.size(), answerPoints.size());
  for (size_t j = 0; j < found.size(); ++j) {
    targetPoints[j] = &found[j]->GetTransform();
    // A target beyond the pool keeps its entry in targetPoints without a marker, so StartPrank can
    // still hide its looks.
    if (j >= answerPoints.size()) continue;
    engine::Transform* marker = answerPoints[j].Get();
    if (!marker) continue;
    const engine::Vector3 world = found[j]->GetTransform().Position();
    if (framework::CommonUI::Instance())
      marker->SetAnchoredPosition(framework::CommonUI::WorldToCanvasPos(world));
    else
      detail::PlaceOverWorldPoint(*marker, world);
    marker->Owner().SetActive(true);  // first, so that its pulse can start when the screen shows
    // Goes straight to SetMarkerColor: prankStarted may still be true from the last stage, and
    // SetAnswerPointColor would then ignore the reset.
    SetMarkerColor(static_cast<int>(j), false);
  }
  collisionCount = 0;
  prankStarted = false;
  targetCount = static_cast<int>(found.size());
  if (engine::Button* button = prankButton.Get()) button->Owner().SetActive(true);
  // Comes after the counters and the marker colours are reset, since the pulse is worked out from
  // them; a pulse left from the last stage stops here.
  UpdatePrankPulse();
}

void PlayScreen::LateUpdate() {
  if (prankStarted) return;
  // A press on a knob is a grab: one tick, however long it is held.
  engine::GameObject* held = detail::HeldKnob(*this);
  // heldKnob_ turns null when no knob is held, so grabbing the same knob again ticks again.
  if (held && held != heldKnob_.Get()) framework::SoundManager::PlaySource(grabSound.Get());
  heldKnob_ = held;
  for (size_t j = 0; j < targetPoints.size() && j < answerPoints.size(); ++j) {
    const engine::Transform* target = targetPoints[j].Get();
    engine::Transform* marker = answerPoints[j].Get();
    if (target && marker && marker->Owner().ActiveSelf()) detail::PlaceOverWorldPoint(*marker, target->Position());
  }
}

// Safe to repeat with the same state: the colour is set again, but sound and pop follow only a
// real change.
void PlayScreen::SetAnswerPointColor(const engine::Transform& target, bool touched) {
  if (prankStarted) return;
  for (size_t j = 0; j < targetPoints.size() && j < answerPoints.size(); ++j) {
    if (targetPoints[j].Get() != &target) continue;
    // Must be read before SetMarkerColor, which overwrites the colour that IsTouched looks at.
    const bool changed = answerPointImages[j] && IsTouched(static_cast<int>(j)) != touched;
    SetMarkerColor(static_cast<int>(j), touched);
    if (!changed) continue;
    framework::SoundManager::PlaySource(touched ? touchSound.Get() : releaseSound.Get());
    // On a hidden screen the colour still changes, but no pop is started.
    if (Owner().ActiveInHierarchy())
      framework::ComponentExtensions::RestartRoutine(*this, pops_[j], PopMarker(static_cast<int>(j)));
  }
  UpdatePrankPulse();
}

// Compares the sensors' count, not the marker colours, so targets without a marker count towards
// clearing too.
void PlayScreen::OnClickPrank() {
  // Only ever raised here: a shortfall keeps whatever the sensors last set.
  if (collisionCount == targetCount) StagePrank::isClear = true;
  // Sent after the flag is settled, so the event carries the result this prank will have.
  engine::TraceEvent("prank_started").Bool("clear", StagePrank::isClear).Emit();
  StartPrank();
}

// Looks are switched off as children, one level down, while the target and zone objects themselves
// stay active.
void PlayScreen::StartPrank() {
  HideMarkers();
  // The targets' own looks (their glows) mark where to pose; the prank needs none. The targets
  // themselves stay, so their sensors still count until the decision.
  for (auto& target : targetPoints)
    if (engine::Transform* t = target.Get())
      for (engine::Transform* look : t->Children()) look->Owner().SetActive(false);
  // So are the glows of the zones a carried target goes to: the prank shows where the gas went.
  std::vector<GoalZone*> zones;
  if (engine::Runtime* runtime = Owner().Space().Owner()) runtime->FindObjectsOfType(zones);
  for (GoalZone* zone : zones)
    for (engine::Transform* look : zone->GetTransform().Children()) look->Owner().SetActive(false);
  for (auto& handle : StageManager::handelsUI)
    if (StageHandle* h = handle.Get()) h->Owner().SetActive(false);

  engine::Runtime* runtime = Owner().Space().Owner();
  engine::GameObject* ani = runtime ? runtime->FindWithTag("Ani") : nullptr;
  StagePrank* prank = ani ? ani->GetComponent<StagePrank>() : nullptr;
  if (prank)
    prank->StartAni();
  else
    engine::Log::Warn("no prank to start: the stage needs one object tagged \"Ani\" with a prank component");

  // Must be set before UpdatePrankPulse, which then finds the pulse unwanted, stops it and
  // restores the rest scale.
  prankStarted = true;
  UpdatePrankPulse();
  if (engine::Button* button = prankButton.Get()) button->Owner().SetActive(false);
}

}  // namespace game
