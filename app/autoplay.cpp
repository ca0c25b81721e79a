/*
 * Plays the stage loop by turning what the screen shows into pointer gestures, one decision at a
 * time. Step runs the current gesture to its end; when none is left and waitUntil_ has come,
 * Decide clears whatever covers the game and hands the frame to the handler of phase_. While
 * posing, TryNextKnob drags one knob and stores attempt_, and after the settling frames Judge
 * reads the markers and keeps the drag or takes it back. Waits are differences of frame numbers,
 * so Step needs frames that increase.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <tuple>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "framework/publishing/rate_app_screen.h"
#include "framework/publishing/test_ad_adapter.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/consent_screen.h"
#include "game/posing/ik_control.h"
#include "game/posing/ik_handle_ui.h"
#include "game/pranks/chair_collider.h"
#include "game/pranks/fart_collider.h"
#include "game/stage/complete_screen.h"
#include "game/stage/fail_screen.h"
#include "game/stage/input_targets.h"
#include "game/stage/main_scene.h"
#include "game/stage/main_screen.h"
#include "game/stage/main_ui.h"
#include "game/stage/play_screen.h"
#include "game/stage/stage_manager.h"

namespace app {

namespace {

game::MainScene* Scene() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  const engine::GameObject* controller = runtime ? runtime->FindWithTag("MainScene") : nullptr;
  return controller ? controller->GetComponent<game::MainScene>() : nullptr;
}

game::MainUI* Ui() {
  game::MainScene* scene = Scene();
  return scene ? scene->mainUI.Get() : nullptr;
}

bool Shown(const engine::Component* c) { return c && c->Owner().ActiveInHierarchy(); }

/// Where a named input target is on the screen, if it is shown.
std::optional<engine::Vector2> At(std::string_view target) {
  const engine::Result<engine::Vector2> screen = game::ResolveInputTarget(target);
  if (screen.HasError()) return std::nullopt;
  return screen.Get();
}

std::optional<engine::Vector2> Project(engine::Vector3 world) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  // A depth of zero or less is not in front of the camera; its x and y could still look like a
  // pixel, so the point is dropped before a drag can aim at it.
  if (screen.z <= 0.0f) return std::nullopt;
  return engine::Vector2{screen.x, screen.y};
}

/// The markers as the player sees them: green is touched.
std::vector<bool> Touched(const game::PlayScreen& play) {
  // A target without a marker image stays false, so posing goes on trying it until it is
  // abandoned. The colour must equal kTouchedColor; a blend on the way to it counts as untouched.
  std::vector<bool> touched(play.targetPoints.size(), false);
  for (size_t j = 0; j < touched.size() && j < play.answerPointImages.size(); ++j)
    if (const engine::Image* marker = play.answerPointImages[j].Get())
      touched[j] = marker->GetColor() == game::PlayScreen::kTouchedColor;
  return touched;
}

/// Where a target must go to count: a target that senses limbs is reached where it is; a point
/// the character carries (a can in the hand) is brought into the nearest volume sensing it.
struct Goal {
  engine::Vector3 world;
  bool carried = false;
};

Goal GoalOf(const engine::Transform& target) {
  if (target.Owner().GetComponent<game::ChairCollider>()) return {target.Position(), false};
  std::vector<game::FartCollider*> volumes;
  if (const engine::Runtime* runtime = engine::Runtime::Current()) runtime->FindObjectsOfType(volumes);
  const game::FartCollider* nearest = nullptr;
  for (const game::FartCollider* v : volumes)
    if (!nearest || (v->GetTransform().Position() - target.Position()).Magnitude() <
                        (nearest->GetTransform().Position() - target.Position()).Magnitude())
      nearest = v;
  if (!nearest) return {target.Position(), false};
  return {nearest->GetTransform().Position(), true};
}

/// World units (in the drag plane) that the knob's limb falls short of putting its handle at
/// `goal`; a knob without a limb or a pivot reaches anywhere.
float Shortfall(const game::StageHandle& knob, const Goal& goal, const engine::Transform& target) {
  const auto* ui = dynamic_cast<const game::IKHandleUI*>(&knob);
  const game::IKControl* control = ui ? ui->control.Get() : nullptr;
  const engine::Transform* centre = control ? control->center.Get() : nullptr;
  const engine::Transform* handle = control ? control->handle.Get() : nullptr;
  if (!centre || !handle) return 0.0f;
  // A carried point keeps its offset from the hand: with the can 0.2 right of the handle and the
  // volume at x = 3, the handle itself has to reach x = 2.8.
  const engine::Vector3 handleGoal = goal.carried ? goal.world + (handle->Position() - target.Position()) : goal.world;
  const engine::Vector3 fromPivot = handleGoal - (centre->Position() + control->centerOffset);
  // Depth is dropped because the drag moves in a plane. An offset of (3, 4) is 5 long, so a
  // maxLength of 4.5 falls short by 0.5, and one of 6 gives 0, not -1.
  return std::max(0.0f, engine::Vector2{fromPivot.x, fromPivot.y}.Magnitude() - control->maxLength);
}

std::string KnobName(size_t i) { return fmt::format("knob:{}", i); }

/// The knob that carries the others (the body's), if the stage has one.
std::optional<size_t> RootKnob() {
  const auto& knobs = game::StageManager::handelsUI;
  for (size_t i = 0; i < knobs->size(); ++i) {
    const auto* ui = dynamic_cast<const game::IKHandleUI*>(knobs[i].Get());
    if (const game::IKControl* control = ui ? ui->control.Get() : nullptr; control && control->root) return i;
  }
  return std::nullopt;
}

/// World units a drag over the top rises above the higher of its ends: clears a knee-high prop.
constexpr float kDetourRise = 0.6f;

}  // namespace

Autoplayer::Autoplayer(AutoplayDef def) : def_(def) {}

std::vector<engine::WindowEvent> Autoplayer::Step(int frame) {
  if (!gesture_ && phase_ != Phase::Done && frame >= waitUntil_) Decide(frame);
  if (!gesture_) return {};
  std::vector<engine::WindowEvent> events = gesture_->Step(frame, {}).events;
  if (gesture_->Finished()) {
    gesture_.reset();
    // A gesture that ends on frame 100 with 12 settling frames allows the next decision on frame
    // 113, so that markers and screens have time to answer.
    waitUntil_ = frame + 1 + def_.settleFrames;
  }
  return events;
}

void Autoplayer::Decide(int frame) {
  // The age of the phase is tested before anything else, and a covering ad does not reset
  // phaseStart_, so an ad that will not close also ends the run with an error.
  if (frame - phaseStart_ > def_.stallFrames) {
    // Indexed by the value of Phase, so the texts must stay in the order of its enumerators; Done
    // has an empty one since no decision is made in it.
    static constexpr const char* kWaitingFor[] = {"the start button", "the play screen", "every target touched",
                                                  "a result screen", "the next button", ""};
    GiveUp(fmt::format("waited {} frames for {} on stage {}", def_.stallFrames,
                       kWaitingFor[static_cast<int>(phase_)], stagesPlayed_ + 1));
    return;
  }
  // The phase handler is skipped while something covers the game, so its taps cannot land on the
  // ad or the question instead.
  if (ClearTheScreen(frame)) return;
  switch (phase_) {
    case Phase::AwaitStart: AwaitStart(frame); break;
    case Phase::AwaitPlay: AwaitPlay(frame); break;
    case Phase::Pose: Pose(frame); break;
    case Phase::AwaitResult: AwaitResult(frame); break;
    case Phase::AwaitNext: PressNext(frame); break;
    case Phase::Done: break;
  }
}

bool Autoplayer::ClearTheScreen(int frame) {
  if (framework::TestAdAdapter::Showing()) {
    if (std::optional<engine::Vector2> close = At("button:close"))
      Tap(frame, *close);
    else
      PressBack(frame);
    return true;
  }
  // The rating and the consent question are both declined.
  if (const framework::CommonUI* common = framework::CommonUI::Instance();
      common && (Shown(common->rateAppScreen.Get()) || Shown(common->consentScreen.Get()))) {
    if (std::optional<engine::Vector2> no = At("button:no")) Tap(frame, *no);
    return true;
  }
  return false;
}

void Autoplayer::RetapIfStillShown(int frame, std::string_view target) {
  // Tap sets lastTap_ again, so repeats are at least retapFrames apart: frame 100, then 160, then
  // 220 at the earliest. A tap that closes an ad restarts the count too.
  if (frame - lastTap_ < def_.retapFrames) return;
  if (std::optional<engine::Vector2> at = At(target)) {
    engine::Log::Debug("autoplay: {} did not take; tapping again", target);
    Tap(frame, *at);
  }
}

void Autoplayer::Enter(Phase phase, int frame) {
  phase_ = phase;
  phaseStart_ = frame;
}

// Decisions are made with no gesture in progress and the callers return at once, so Finished is
// true in the same frame.
void Autoplayer::GiveUp(const std::string& why) {
  error_ = "autoplay: " + why;
  phase_ = Phase::Done;
}

void Autoplayer::Tap(int frame, engine::Vector2 at) {
  engine::ScriptEvent tap;
  tap.frame = frame;
  tap.kind = engine::ScriptEventKind::Tap;
  tap.at.position = at;
  gesture_.emplace(std::vector<engine::ScriptEvent>{tap});
  lastTap_ = frame;
}

void Autoplayer::PressBack(int frame) {
  engine::ScriptEvent key;
  key.frame = frame;
  key.kind = engine::ScriptEventKind::Key;
  gesture_.emplace(std::vector<engine::ScriptEvent>{key});
}

void Autoplayer::Drag(int frame, engine::Vector2 from, engine::Vector2 to) {
  engine::ScriptEvent drag;
  drag.frame = frame;
  drag.kind = engine::ScriptEventKind::Drag;
  drag.at.position = from;
  drag.to.position = to;
  drag.frames = def_.dragFrames;
  gesture_.emplace(std::vector<engine::ScriptEvent>{drag});
}

void Autoplayer::DragAlong(int frame, const std::vector<engine::Vector2>& points) {
  std::vector<engine::ScriptEvent> events;
  const auto add = [&events](engine::ScriptEventKind kind, int at, engine::Vector2 where) {
    engine::ScriptEvent e;
    e.frame = at;
    e.kind = kind;
    e.at.position = where;
    events.push_back(e);
  };
  // Press, moves and release fall on consecutive frames. Four points at 30 frames a leg, started
  // on frame 100, give moves on 101 to 190 and the release on 191. `points` must not be empty,
  // since its front and back are read unchecked.
  add(engine::ScriptEventKind::Down, frame, points.front());
  int at = frame;
  for (size_t leg = 1; leg < points.size(); ++leg)
    for (int step = 1; step <= def_.dragFrames; ++step)
      add(engine::ScriptEventKind::Move, ++at,
          engine::Vector2::Lerp(points[leg - 1], points[leg], float(step) / float(def_.dragFrames)));
  add(engine::ScriptEventKind::Up, at + 1, points.back());
  gesture_.emplace(std::move(events));
}

void Autoplayer::AwaitStart(int frame) {
  game::MainScene* scene = Scene();
  if (!scene) {
    // The scene is whole before the first frame: a missing controller never turns up later.
    GiveUp("the scene has no object tagged MainScene: there is no stage loop to play");
    return;
  }
  if (stageCount_ < 0) {
    stageCount_ = static_cast<int>(scene->stages.size());
    if (stageCount_ == 0) {
      GiveUp("the scene lists no stages");
      return;
    }
  }
  // A stage the player has not finished yet, whose start screen is up.
  const engine::GameObject* stage = scene->currentStage.Get();
  game::MainUI* ui = scene->mainUI.Get();
  // After next is pressed the old stage can still be current for a while. Pressing start now would
  // play it again, so the next button is tapped instead until currentStage changes.
  if (stage && stage == playedStage_.Get()) {
    RetapIfStillShown(frame, "button:next");
    return;
  }
  if (!stage || !ui || !Shown(ui->mainScreen.Get())) return;
  std::optional<engine::Vector2> start = At("button:start");
  if (!start) return;
  Tap(frame, *start);
  Enter(Phase::AwaitPlay, frame);
}

void Autoplayer::AwaitPlay(int frame) {
  game::MainUI* ui = Ui();
  game::PlayScreen* play = ui ? ui->playScreen.Get() : nullptr;
  if (!game::MainScene::gameStart || !Shown(play)) {
    RetapIfStillShown(frame, "button:start");
    return;
  }
  const size_t targets = play->targetPoints.size();
  // Sized for this stage's targets, which drops all knowledge of the last stage. Pose compares
  // holder_.size() with the play screen before it indexes by target, so these vectors must be
  // resized together.
  holder_.assign(targets, std::nullopt);
  tried_.assign(targets, {});
  abandoned_.assign(targets, false);
  approach_.assign(targets, Approach::Straight);
  attempt_.reset();
  Enter(Phase::Pose, frame);
  // The knobs appear with the play screen and find their places over the next frames.
  waitUntil_ = frame + def_.settleFrames;
}

void Autoplayer::Pose(int frame) {
  game::MainUI* ui = Ui();
  const game::PlayScreen* play = ui ? ui->playScreen.Get() : nullptr;
  if (!play || !Shown(play) || play->targetPoints.size() != holder_.size()) {
    GiveUp(fmt::format("the play screen of stage {} went away while posing", stagesPlayed_ + 1));
    return;
  }
  const std::vector<bool> touched = Touched(*play);
  if (attempt_) {
    Judge(frame, touched);
    // Judge has started a drag back, so the markers are out of date until it has ended and
    // settled.
    if (gesture_) return;
  }
  // A target whose marker turned red again has lost its knob, which may try anew.
  for (size_t j = 0; j < holder_.size(); ++j)
    if (!touched[j]) holder_[j].reset();
  for (size_t j = 0; j < touched.size(); ++j)
    if (!touched[j] && !abandoned_[j]) {
      TryNextKnob(frame, j, touched);
      return;
    }
  // Reached when every target is touched or abandoned, so the prank is also pressed on a pose that
  // may fail. While the button has no position the phase stays Pose.
  if (std::optional<engine::Vector2> prank = At("button:prank")) {
    Tap(frame, *prank);
    Enter(Phase::AwaitResult, frame);
  }
}

void Autoplayer::Judge(int frame, const std::vector<bool>& touched) {
  const Attempt attempt = *attempt_;
  attempt_.reset();
  bool costATarget = false;
  for (size_t j = 0; j < touched.size(); ++j)
    if (j != attempt.target && attempt.touchedBefore[j] && !touched[j]) costATarget = true;
  if (touched[attempt.target] && !costATarget) {
    holder_[attempt.target] = attempt.knob;
    return;
  }
  // The knob is out for this target until the approach changes, which clears the list; it stays
  // open to other targets.
  tried_[attempt.target].push_back(attempt.knob);
  engine::Log::Debug("autoplay: knob {} {} target {}: taken back", attempt.knob,
                     costATarget ? "cost another target while reaching" : "did not reach", attempt.target);
  // The drag back starts at the knob's present place, since a limb at full stretch may have
  // stopped short of the finger. If the knob is not shown there is no drag, and Pose carries on in
  // the same frame.
  if (std::optional<engine::Vector2> now = At(KnobName(attempt.knob))) Drag(frame, *now, attempt.knobFrom);
}

void Autoplayer::TryNextKnob(int frame, size_t target, const std::vector<bool>& touched) {
  // Pose has checked the UI and the play screen in this same call, so both are dereferenced
  // without a test.
  const game::PlayScreen* play = Ui()->playScreen.Get();
  const engine::Transform* point = play->targetPoints[target].Get();
  const std::optional<engine::Vector2> pointAt = point ? Project(point->Position()) : std::nullopt;
  const Goal goal = point ? GoalOf(*point) : Goal{};
  const std::optional<engine::Vector2> goalAt = point ? Project(goal.world) : std::nullopt;

  // Free knobs whose limb reaches first, nearest the target on the screen; then those falling
  // least short; ties keep the registration order.
  struct Candidate {
    size_t knob;
    engine::Vector2 at;
    float shortfall;
    float distance;
  };
  std::vector<Candidate> candidates;
  const auto& knobs = game::StageManager::handelsUI;
  // The body's knob carries the others (held targets too): it only ever leans.
  const std::optional<size_t> root = RootKnob();
  // With the target or its goal not in view no knob is listed, so the target passes through the
  // approaches and is then abandoned.
  for (size_t i = 0; pointAt && goalAt && i < knobs->size(); ++i) {
    if (i == root) continue;
    const bool holding = std::any_of(holder_.begin(), holder_.end(), [i](const auto& h) { return h == i; });
    const bool failed = std::find(tried_[target].begin(), tried_[target].end(), i) != tried_[target].end();
    if (holding || failed) continue;
    const game::StageHandle* knob = knobs[i].Get();
    if (std::optional<engine::Vector2> at = At(KnobName(i)); knob && at)
      candidates.push_back({i, *at, Shortfall(*knob, goal, *point), engine::Vector2::Distance(*at, *pointAt)});
  }
  if (candidates.empty() && approach_[target] != Approach::Lean) {
    // Every knob failed this way: try them all again the next way.
    tried_[target].clear();
    // Straight goes to OverTheTop, then to Lean; once that is spent too, the target is abandoned.
    // The first knob drag of the new approach is left to a later decision.
    approach_[target] = approach_[target] == Approach::Straight ? Approach::OverTheTop : Approach::Lean;
    const std::optional<engine::Vector2> rootAt = root ? At(KnobName(*root)) : std::nullopt;
    if (approach_[target] == Approach::Lean && rootAt && goalAt) {
      // No attempt_ is stored for the lean, so it is not judged or taken back: it is preparation,
      // and the drags that follow are judged against the markers it leaves.
      Drag(frame, *rootAt, *goalAt);
      engine::Log::Debug("autoplay: stage {}: knob {} leans towards target {}", stagesPlayed_ + 1, *root, target);
    }
    return;
  }
  if (candidates.empty()) {
    abandoned_[target] = true;
    engine::Log::Warn("autoplay: stage {}: no knob brings target {} into its sensor", stagesPlayed_ + 1, target);
    return;
  }
  // Reach comes before distance: shortfall 0 at 300 pixels beats shortfall 0.1 at 50. The index
  // closes the tuple so that equal candidates give a repeatable choice.
  const Candidate pick = *std::min_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return std::tie(a.shortfall, a.distance, a.knob) < std::tie(b.shortfall, b.distance, b.knob);
  });
  // The drag moves whatever the knob carries by the same screen offset as the finger.
  const engine::Vector2 mover = goal.carried ? *pointAt : pick.at;
  // With the knob at (500, 400), the carried point at (520, 430) and the goal at (600, 700), the
  // finger goes to (580, 670): both move by (80, 270), which puts the point on the goal. When
  // nothing is carried the offset is zero.
  const engine::Vector2 to = *goalAt + (pick.at - mover);
  const std::optional<engine::Vector2> raised = Project(goal.world + engine::Vector3{0.0f, kDetourRise, 0.0f});
  if (approach_[target] == Approach::OverTheTop && raised) {
    // The rise is turned into pixels at the goal. Ends at y 400 and 670 with a rise of 90 put the
    // top at 760, and the path goes up, across and down.
    const float top = std::max(pick.at.y, to.y) + (raised->y - goalAt->y);
    DragAlong(frame, {pick.at, {pick.at.x, top}, {to.x, top}, to});
  } else {
    Drag(frame, pick.at, to);
  }
  engine::Log::Debug("autoplay: stage {}: knob {} from ({}, {}) towards target {}", stagesPlayed_ + 1, pick.knob,
                     pick.at.x, pick.at.y, target);
  attempt_ = Attempt{.target = target, .knob = pick.knob, .knobFrom = pick.at, .touchedBefore = touched};
}

void Autoplayer::AwaitResult(int frame) {
  game::MainUI* ui = Ui();
  if (!ui || !(Shown(ui->completeScreen.Get()) || Shown(ui->failScreen.Get()))) {
    RetapIfStillShown(frame, "button:prank");
    return;
  }
  Enter(Phase::AwaitNext, frame);
  waitUntil_ = frame + def_.resultPauseFrames;
}

void Autoplayer::PressNext(int frame) {
  std::optional<engine::Vector2> next = At("button:next");
  if (!next) return;
  Tap(frame, *next);
  // Taken now, while currentStage is still the one just played, because the tap has merely been
  // queued; AwaitStart compares with it.
  if (game::MainScene* scene = Scene()) playedStage_ = scene->currentStage;
  ++stagesPlayed_;
  // Finished also waits for the gesture, so Step must still be called after Done is entered, until
  // the last tap has been released.
  Enter(stagesPlayed_ >= stageCount_ ? Phase::Done : Phase::AwaitStart, frame);
}

}  // namespace app
