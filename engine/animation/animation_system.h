#pragma once
// Advances the Animators of one Runtime in the animation phase of its frame (after Update and the
// frame's sequences, before LateUpdate), by that frame's game delta. One per Runtime, which owns
// it (Runtime::AddSystem); animators of that runtime enabled while it lives join it.
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/system_members.h"

namespace engine {

class AnimationSystem {
 public:
  explicit AnimationSystem(Runtime& runtime);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  uint64_t Serial() const { return serial_; }

  /// Advances every enabled animator by `seconds` of game time, in the order they joined.
  void Advance(float seconds);
  /// Animators that joined and are not yet known to be gone or disabled.
  size_t Count() const { return animators_.Size(); }

 private:
  friend class Animator;
  void Join(Animator& animator);

  Runtime& runtime_;
  Runtime::HookId hook_ = 0;
  uint64_t serial_ = 0;
  SystemMembers<Animator, &Animator::listedIn_> animators_{serial_};
};

}  // namespace engine
