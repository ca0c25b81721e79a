#include "framework/animation/register_animation_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/animation_curve.h"
#include "framework/animation/ui_animation_reverser.h"
#include "framework/animation/ui_blink_animation.h"
#include "framework/animation/ui_button_animation.h"
#include "framework/animation/ui_fade_animation.h"
#include "framework/animation/ui_move_animation.h"
#include "framework/animation/ui_number_animation.h"
#include "framework/animation/ui_rotate_animation.h"
#include "framework/animation/ui_scale_animation.h"

namespace framework {

namespace {
template <typename T>
engine::ComponentTypeBuilder<T> RegisterUIAnimation(engine::ComponentRegistry& registry, const char* name) {
  auto b = registry.Register<T>(name);
  // The base's members, named as members of T so the builder takes them.
  b.template Field<bool>("animateWhenEnabled", &T::animateWhenEnabled)
      .template Field<bool>("useRealTime", &T::useRealTime)
      .template Field<float>("delayTime", &T::delayTime)
      .template Field<float>("animTime", &T::animTime)
      .template Field<bool>("hideUntilDelay", &T::hideUntilDelay);
  return b;
}
}  // namespace

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
  RegisterUIAnimation<UIBlinkAnimation>(registry, "UIBlinkAnimation")
      .Field("intervalTime", &UIBlinkAnimation::intervalTime)
      .Field("startFromTransparent", &UIBlinkAnimation::startFromTransparent);
  RegisterUIAnimation<UIFadeAnimation>(registry, "UIFadeAnimation")
      .Field("fadeOutValue", &UIFadeAnimation::fadeOutValue)
      .Field("startFromTransparent", &UIFadeAnimation::startFromTransparent)
      .Field("repeatNum", &UIFadeAnimation::repeatNum);
  RegisterUIAnimation<UIMoveAnimation>(registry, "UIMoveAnimation")
      .Field("moveToInitPos", &UIMoveAnimation::moveToInitPos)
      .Field("deltaPos", &UIMoveAnimation::deltaPos)
      .Field("animCurve", &UIMoveAnimation::animCurve)
      .Method("Init", &UIMoveAnimation::Init);
  RegisterUIAnimation<UIRotateAnimation>(registry, "UIRotateAnimation").Field("rotateSpeed", &UIRotateAnimation::rotateSpeed);
  RegisterUIAnimation<UIScaleAnimation>(registry, "UIScaleAnimation")
      .Field("scaleToInitScale", &UIScaleAnimation::scaleToInitScale)
      .Field("deltaScale", &UIScaleAnimation::deltaScale)
      .Field("animCurve", &UIScaleAnimation::animCurve);
  registry.Register<UIAnimationReverser>("UIAnimationReverser")
      .Field("animations", &UIAnimationReverser::animations)
      .Method("StartAnimation", &UIAnimationReverser::StartAnimation)
      .Method("StopAnimation", &UIAnimationReverser::StopAnimation);
  registry.Register<UIButtonAnimation>("UIButtonAnimation")
      .Field("decreaseScale", &UIButtonAnimation::decreaseScale)
      .Field("playButtonSound", &UIButtonAnimation::playButtonSound)
      .Field("decreaseShadow", &UIButtonAnimation::decreaseShadow)
      .Field("clickedShadowDist", &UIButtonAnimation::clickedShadowDist)
      .Method("StayClicked", &UIButtonAnimation::StayClicked)
      .Method("ReleaseClicked", &UIButtonAnimation::ReleaseClicked);
  registry.Register<UINumberAnimation>("UINumberAnimation")
      .Field("useRealTime", &UINumberAnimation::useRealTime)
      .Field("animTime", &UINumberAnimation::animTime)
      .Field("delayTime", &UINumberAnimation::delayTime)
      .Field("prefix", &UINumberAnimation::prefix)
      .Field("postfix", &UINumberAnimation::postfix)
      .Method("SetBestFit", &UINumberAnimation::SetBestFit)
      .Method("StartAnimation", &UINumberAnimation::StartAnimation);
}

}  // namespace framework
