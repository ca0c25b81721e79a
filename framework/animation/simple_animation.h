#pragma once
// Base of the world transform animations: the timing settings, the starting position and scale
// taken when the component wakes, and one running routine at a time. Works on plain objects and
// on UI elements; for a UI element the position animated is its anchored position.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace framework {

class SimpleAnimation : public engine::Component {
 public:
  // [scene data]
  bool AnimateWhenEnabled = false;  ///< start a forward run every time the object is enabled; default false
  float AnimTime = 0.0f;            ///< seconds one run lasts; 0 jumps to the end (spins never end); default 0
  float DelayTime = 0.0f;           ///< seconds waited before a run; 0 means no wait; default 0
  bool UseRealTime = false;         ///< delay and steps count real time, not game time; default false
  bool HideUntilDelay = false;      ///< scale (0, 0, 0) while a forward run waits its delay; default false
  /// Move and scale: each run that ends by itself starts the next one the other way (a prop that
  /// bobs or breathes); needs a run or a delay longer than 0. Default false.
  bool PingPong = false;

  // [run-time state]
  engine::SequenceHandle animateRoutine;
  engine::Ref<engine::Transform> trans;
  /// Own transform when it carries a layout rect (a UI element), else none.
  engine::Ref<engine::Transform> rectTrans;

  /// Starting position: the anchored position of a UI element, else the local x and y.
  engine::Vector2 InitPos() const { return initPos_; }
  void SetInitPos(engine::Vector2 p) { initPos_ = p; }
  engine::Vector3 InitScale() const { return initScale_; }
  void SetInitScale(engine::Vector3 s) { initScale_ = s; }
  /// True from StartAnimation until a run completes; a run stopped from outside leaves it true.
  bool Animating() const { return animating_; }
  void SetAnimating(bool animating) { animating_ = animating; }

  /// Stops the running routine and starts AnimateRoutine(reverse, endAction) in its place; ignored
  /// (Animating untouched) while the object is not active in the scene.
  void StartAnimation(bool reverse = false, std::function<void()> endAction = {});
  /// StartAnimation forwards, for scene-data events.
  void Play() { StartAnimation(false); }
  /// StartAnimation in reverse, for scene-data events.
  void PlayReverse() { StartAnimation(true); }

  void Awake() override;
  void OnEnable() override;

 protected:
  /// The routine of one run; it ends with Finish.
  virtual engine::Sequence AnimateRoutine(bool reverse, std::function<void()> endAction) = 0;

  /// Runs `routine` as the one animation of this component.
  void Run(engine::Sequence routine);
  /// A 2D position as the anchored position of a UI element, else as the local x and y (the
  /// object's own local z is kept: a world prop stays at its depth).
  void PlaceAt(engine::Vector2 p);
  engine::Vector2 CurrentPos() const;
  void SetScale(engine::Vector3 s);
  /// This frame's step on the animation's clock.
  float Step() const;
  /// The end of a run: endAction, then Animating false.
  void Finish(const std::function<void()>& endAction);
  /// Finish, then with PingPong the next run the other way. Must be the routine's last step: the
  /// restart stops the routine that calls it.
  void FinishOrTurnBack(bool reverse, const std::function<void()>& endAction);

 private:
  engine::Vector2 initPos_;
  engine::Vector3 initScale_{1.0f, 1.0f, 1.0f};
  bool animating_ = false;
};

}  // namespace framework
