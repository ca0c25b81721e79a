#include "framework/animation/register_animation_components.h"

#include "engine/core/component_registry.h"
#include "framework/animation/simple_move_animation.h"
#include "framework/animation/simple_rotate_animation.h"
#include "framework/animation/simple_scale_animation.h"

namespace framework {

namespace {

// The base's settings, as members of each registered type.
template <typename T, typename V>
V T::*Own(V SimpleAnimation::*member) {
  return static_cast<V T::*>(member);
}

template <typename T>
engine::ComponentTypeBuilder<T>& SimpleAnimationFields(engine::ComponentTypeBuilder<T>& b) {
  return b.Field("AnimateWhenEnabled", Own<T>(&SimpleAnimation::AnimateWhenEnabled))
      .Field("AnimTime", Own<T>(&SimpleAnimation::AnimTime))
      .Field("DelayTime", Own<T>(&SimpleAnimation::DelayTime))
      .Field("UseRealTime", Own<T>(&SimpleAnimation::UseRealTime))
      .Field("HideUntilDelay", Own<T>(&SimpleAnimation::HideUntilDelay))
      .Method("StartAnimation", &T::Play)
      .Method("StartAnimationReverse", &T::PlayReverse);
}

}  // namespace

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
  auto move = registry.Register<SimpleMoveAnimation>("SimpleMoveAnimation");
  SimpleAnimationFields(move)
      .Field("PingPong", Own<SimpleMoveAnimation>(&SimpleAnimation::PingPong))
      .Field("MoveToInitPos", &SimpleMoveAnimation::MoveToInitPos)
      .Field("DeltaPos", &SimpleMoveAnimation::DeltaPos)
      .Field("AnimCurve", &SimpleMoveAnimation::AnimCurve);
  auto scale = registry.Register<SimpleScaleAnimation>("SimpleScaleAnimation");
  SimpleAnimationFields(scale)
      .Field("PingPong", Own<SimpleScaleAnimation>(&SimpleAnimation::PingPong))
      .Field("ScaleToInitScale", &SimpleScaleAnimation::ScaleToInitScale)
      .Field("DeltaScale", &SimpleScaleAnimation::DeltaScale)
      .Field("AnimCurve", &SimpleScaleAnimation::AnimCurve);
  auto rotate = registry.Register<SimpleRotateAnimation>("SimpleRotateAnimation");
  SimpleAnimationFields(rotate).Field("RotateSpeeds", &SimpleRotateAnimation::RotateSpeeds);
}

}  // namespace framework
