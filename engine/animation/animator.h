#pragma once
// Plays an AnimatorController on its object's transform and the bones below it. The animation
// phase of the frame (after Update and the sequences, before LateUpdate) advances every enabled
// Animator through the runtime's AnimationSystem, by game time times `speed`.
//
// Triggers stay set until a transition that tests them fires; a cross-fade is not interrupted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Animator final : public Component {
 public:
  /// Scene data: the state machine to play; default none (the animator holds still).
  AnimatorControllerPtr controller;
  /// Scene data: multiplies game time for every state; default 1, 0 pauses.
  float speed = 1.0f;

  /// Parameters by name; an unknown name or a parameter of another type is refused with a warning.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  /// False / 0 with a warning for an unknown name.
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  /// Whether a trigger is waiting to be used by a transition.
  bool IsTriggerSet(std::string_view name) const;

  /// Jumps to a state at `normalizedTime` (0 = its start), ending any cross-fade; warns for an
  /// unknown state.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);
  /// Name of the state playing (the target once a cross-fade has begun); empty without controller.
  std::string_view CurrentStateName() const;
  /// Seconds of state time divided by the clip's length (grows past 1 as a loop repeats).
  float NormalizedTime() const;
  bool IsInTransition() const { return fadeDuration_ > 0.0f; }

  /// One step of `seconds` game time: state time, transitions, then the pose written to the bones.
  /// The animation phase calls this; tests and tools may too.
  void Advance(float seconds);

  void Awake() override;
  void OnEnable() override;

 private:
  struct Binding {
    const ClipTrack* track = nullptr;
    Ref<Transform> target;
  };
  struct Playing {
    int state = -1;
    float time = 0.0f;  ///< seconds of state time
    const AnimationClip* boundClip = nullptr;
    std::vector<Binding> bindings;
  };

  friend class AnimationSystem;
  /// Restarts from the default state when `controller` was changed since the last reset.
  void Sync();
  void Reset();
  int Parameter(std::string_view name, AnimatorParameterType type, const char* call) const;
  float Length(const Playing& p) const;
  float Normalized(const Playing& p) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void CheckTransitions();
  void Begin(const AnimatorTransition& t);
  void Bind(Playing& p);
  void Apply(Playing& p, float weight);
  float StateSpeed(const Playing& p) const;

  AnimatorControllerPtr active_;  ///< the controller the state below belongs to
  std::vector<float> values_;  ///< one per parameter; triggers are 1 while set
  Playing current_;
  Playing previous_;  ///< the source of a cross-fade
  float fadeDuration_ = 0.0f;
  float fadeTime_ = 0.0f;
  uint64_t listedIn_ = 0;  ///< serial of the AnimationSystem that advances this animator
};

}  // namespace engine
