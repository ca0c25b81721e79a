#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace engine {

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime_(runtime), serial_(NewSystemSerial()) {
  hook_ = runtime_.AddHook(FramePhase::Animation, [this] { Advance(Time::DeltaTime()); });
}

AnimationSystem::~AnimationSystem() {
  runtime_.RemoveHook(hook_);
}

void AnimationSystem::Join(Animator& animator) { animators_.Join(animator); }

void AnimationSystem::Advance(float seconds) {
  // A disabled animator leaves the list and joins again (at the end) when it is enabled.
  animators_.Retain([seconds](Animator& a) {
    if (!a.IsActiveAndEnabled()) return false;
    a.Advance(seconds);
    return true;
  });
}

}  // namespace engine
