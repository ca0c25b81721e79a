#include "game/stage/play_coach.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/text.h"
#include "framework/core/component_extensions.h"
#include "game/stage/detail/held_knob.h"
#include "game/stage/detail/screen_position.h"
#include "game/stage/goal_zone.h"
#include "game/stage/main_scene.h"
#include "game/stage/play_screen.h"
#include "game/stage/stage_handle.h"
#include "game/stage/target_guide.h"

namespace game {

namespace {

constexpr const char* kTipNames[] = {"Nearest", "OtherKnob", "LeanFirst", "GoRound"};

TargetTip TipOf(const TargetGuide* guide) { return guide ? guide->tip : TargetTip::Nearest; }

/// Smooth start and stop over 0..1.
float Ease(float t) {
  t = engine::Mathf::Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void PlayCoach::Awake() { screen_ = GetComponent<PlayScreen>(); }

void PlayCoach::OnEnable() {
  touched_ = screen_ ? screen_->TouchedCount() : 0;
  heldSeconds_ = 0.0f;
  lastHeld_ = nullptr;
  ShowHint(false);
  if (engine::GameObject* line = usualLine.Get()) line->SetActive(true);
  EndHand();
  const PlayScreen* screen = screen_.Get();
  // The first stage a player ever plays is the one before the first win.
  if (!screen || tutorialDone_ || MainScene::stageTotalNum != 1 || screen->targetPoints.empty()) return;
  const engine::Transform* first = screen->targetPoints.front().Get();
  TargetGuide* guide = first ? first->Owner().GetComponent<TargetGuide>() : nullptr;
  if (!guide || !guide->knob || !hand) return;
  framework::ComponentExtensions::RestartRoutine(*this, handRoutine_, HandRoutine(guide));
}

void PlayCoach::OnDisable() {
  // The screen's sequences stop with it; what they showed goes too.
  EndHand();
  ShowHint(false);
}

void PlayCoach::EndHand() {
  framework::ComponentExtensions::SafeStopRoutine(*this, handRoutine_);
  if (engine::Transform* h = hand.Get()) h->Owner().SetActive(false);
  if (handShown_) TraceHint("hand", false);
  handShown_ = false;
}

void PlayCoach::Update() {
  const PlayScreen* screen = screen_.Get();
  if (!screen || screen->prankStarted) {
    EndHand();
    ShowHint(false);
    // The line says what to do before the prank; during it there is nothing to do.
    if (engine::GameObject* line = usualLine.Get(); line && line->ActiveSelf()) line->SetActive(false);
    return;
  }
  const int touched = screen->TouchedCount();
  if (touched > touched_) {
    // One more target: the player has the idea. The hand is done for good, the hint for now.
    tutorialDone_ = true;
    EndHand();
    ShowHint(false);
    heldSeconds_ = 0.0f;
  }
  touched_ = touched;
  if (engine::GameObject* held = detail::HeldKnob(*this)) {
    lastHeld_ = held;
    heldSeconds_ += engine::Time::UnscaledDeltaTime();
  }
  if (!hintShown_ && heldSeconds_ >= hintAfterSeconds) ShowHint(true);
}

const std::string& PlayCoach::HintFor(TargetTip tip) const {
  switch (tip) {
    case TargetTip::OtherKnob: return otherKnobHint;
    case TargetTip::LeanFirst: return leanFirstHint;
    case TargetTip::GoRound: return goRoundHint;
    case TargetTip::Nearest: break;
  }
  return nearestHint;
}

std::optional<TargetTip> PlayCoach::TipToGive() const {
  const PlayScreen* screen = screen_.Get();
  if (!screen) return std::nullopt;
  // The target the player works at: the untouched one nearest the knob last held.
  const engine::GameObject* knob = lastHeld_.Get();
  const engine::Result<engine::Vector2> knobAt =
      knob ? detail::ScreenPointOf(knob->GetTransform()) : engine::Fail("no knob was held");
  std::optional<TargetTip> best;
  float bestDistance = 0.0f;
  for (int j = 0; j < screen->targetCount && j < PlayScreen::kMarkerCount; ++j) {
    const engine::Transform* target = screen->targetPoints[static_cast<size_t>(j)].Get();
    if (!target || screen->IsTouched(j)) continue;
    const TargetTip tip = TipOf(target->Owner().GetComponent<TargetGuide>());
    if (HintFor(tip).empty()) continue;
    const engine::Result<engine::Vector2> targetAt =
        knobAt.HasError() ? knobAt : detail::ProjectToScreen(target->Position());
    const float distance = targetAt.HasError() ? 0.0f : engine::Vector2::Distance(knobAt.Get(), targetAt.Get());
    if (!best || distance < bestDistance) best = tip, bestDistance = distance;
  }
  return best;
}

void PlayCoach::ShowHint(bool shown) {
  std::optional<TargetTip> tip;
  if (shown && !(tip = TipToGive())) return;
  if (shown == hintShown_) return;
  hintShown_ = shown;
  if (shown)
    if (engine::Text* text = hintText.Get()) text->SetKey(HintFor(*tip));
  if (engine::GameObject* view = hintView.Get()) view->SetActive(shown);
  if (engine::GameObject* line = usualLine.Get()) line->SetActive(!shown);
  TraceHint(shown ? kTipNames[static_cast<int>(*tip)] : "", shown);
}

void PlayCoach::TraceHint(std::string_view name, bool shown) const {
  engine::TraceEvent("hint").Str("name", name).Bool("shown", shown).Emit();
}

engine::Sequence PlayCoach::HandRoutine(engine::Ref<TargetGuide> guide) {
  engine::Transform* h = hand.Get();
  if (!h) co_return;
  engine::CanvasGroup* fade = h->Owner().GetComponent<engine::CanvasGroup>();
  h->Owner().SetActive(true);
  handShown_ = true;
  TraceHint("hand", true);
  // In at the knob, press, the drag, release at the goal, out; again until a target is touched.
  constexpr float kIn = 0.35f, kDrag = 1.2f, kHold = 0.3f;
  while (true) {
    // The goal stands still while posing (looked up once a pass); the knob, under the player's
    // finger, may not. The guide is looked up anew each frame: a stage load destroys it.
    const TargetGuide* first = guide.Get();
    if (!first) co_return;
    const engine::Vector3 goal = GoalOf(first->GetTransform());
    const bool carried = IsCarried(first->GetTransform());
    for (float t = 0.0f; t < kHandSeconds; t += engine::Time::UnscaledDeltaTime()) {
      const TargetGuide* g = guide.Get();
      const StageHandle* knob = g ? g->knob.Get() : nullptr;
      if (!knob) co_return;
      const engine::Transform& point = g->GetTransform();
      const engine::Result<engine::Vector2> knobAt = detail::ScreenPointOf(knob->GetTransform());
      const engine::Result<engine::Vector2> pointAt = detail::ProjectToScreen(point.Position());
      const engine::Result<engine::Vector2> goalAt = detail::ProjectToScreen(goal);
      if (knobAt.HasError() || pointAt.HasError() || goalAt.HasError()) {
        co_await engine::NextFrame{};
        continue;
      }
      const engine::Vector2 from = knobAt.Get(), target = pointAt.Get();
      engine::Vector2 to = goalAt.Get();
      // A carried target moves with the knob: the knob goes as far as the target must.
      if (carried) to = to + (from - target);
      const float move = Ease((t - kIn) / kDrag);
      const engine::Vector2 at = engine::Vector2::Lerp(from, to, move);
      engine::RectUtility::SetWorldPosition(*h, {at.x, at.y, 0.0f});
      const bool pressing = t >= kIn * 0.7f && t < kIn + kDrag + kHold * 0.5f;
      h->SetLocalScale(engine::Vector3::One() * (pressing ? 0.85f : 1.0f));
      const float fadeIn = engine::Mathf::Clamp01(t / (kIn * 0.6f));
      const float fadeOut = engine::Mathf::Clamp01((kHandSeconds - t) / (kHandSeconds - kIn - kDrag - kHold));
      if (fade) fade->SetAlpha(std::min(fadeIn, fadeOut));
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace game
