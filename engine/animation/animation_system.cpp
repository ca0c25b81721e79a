#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace engine {

namespace {

uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

}  // namespace

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime_(runtime), serial_(NextSerial()) {
  hook_ = runtime_.AddHook(FramePhase::Animation, [this] { Advance(Time::DeltaTime()); });
}

AnimationSystem::~AnimationSystem() {
  runtime_.RemoveHook(hook_);
}

void AnimationSystem::Join(Animator& animator) {
  if (animator.listedIn_ == serial_) return;
  animator.listedIn_ = serial_;
  animators_.emplace_back(&animator);
}

void AnimationSystem::Advance(float seconds) {
  // A disabled animator leaves the list and joins again (at the end) when it is enabled.
  size_t kept = 0;
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i].Get();
    if (!a) continue;
    if (!a->IsActiveAndEnabled()) {
      a->listedIn_ = 0;
      continue;
    }
    a->Advance(seconds);
    animators_[kept++] = animators_[i];
  }
  animators_.resize(kept);
}

}  // namespace engine
