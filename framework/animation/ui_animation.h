#pragma once
// Base of the components that animate one UI element (blink, fade, move, rotate, scale): the
// timing settings they share, a forward start whenever the element is enabled, and one running
// sequence at a time.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "framework/animation/animation_timing.h"

namespace framework {

class UIAnimation : public engine::Component {
 public:
  /// Set by every start; cleared when a move, rotate or scale ends by itself. A stopped
  /// animation leaves it set.
  bool animating = false;
  /// Scene data: start a forward animation whenever the element becomes enabled; default false.
  bool animateWhenEnabled = false;
  /// Scene data: the delay (and, where a subclass says so, the frame step) counts real time
  /// instead of game time; default true.
  bool useRealTime = true;
  /// Scene data: seconds to wait before the animation; 0 (the default) means no wait.
  float delayTime = 0.0f;
  /// Scene data: seconds of one pass; default 0.
  float animTime = 0.0f;
  /// Scene data: hold the element at scale (0, 0, 0) during the delay (move, rotate, scale); default false.
  bool hideUntilDelay = false;
  /// The sequence now running.
  engine::SequenceHandle animateRoutine;

  /// Replaces the running sequence with AnimateRoutine's; nothing at all (and `animating` left as
  /// it was) while the element is not active in the scene. `endAction` may be empty.
  void StartAnimation(bool reverse = false, bool fromCurState = false, std::function<void()> endAction = {});
  /// Stops the running sequence where it is, as deactivating the element would: the end action
  /// does not run and `animating` stays as it is.
  void StopAnimation();
  /// StartAnimation forwards, from the start, for scene-data events (a button's click).
  void Play() { StartAnimation(false, false, {}); }
  /// StartAnimation in reverse, from the start, for scene-data events.
  void PlayReverse() { StartAnimation(true, false, {}); }

  /// The subclass's sequence; it runs from the frame of the start.
  virtual engine::Sequence AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) = 0;
  /// True while the element is in the state it had when the component was created.
  virtual bool CheckInitState() const = 0;

  void OnEnable() override;

 protected:
  /// What every start does: on an element active in the scene, `animating` ← true and `routine`
  /// replaces the running sequence; otherwise nothing.
  void StartRoutine(engine::Sequence routine);
  /// The delay wait (real or game time by `useRealTime`); only awaited when `delayTime` is not 0.
  AnimationDelay Delay() const { return {delayTime, useRealTime}; }
  /// Unscaled when `useRealTime`, else scaled.
  float FrameStep() const { return AnimationStep(useRealTime); }
};

/// Plays `animation` forward, then in reverse, and so on (a breathing button, a pulsing marker)
/// until it is stopped or its element is deactivated. Nothing while the element is inactive.
void PlayBackAndForth(UIAnimation& animation);

}  // namespace framework
