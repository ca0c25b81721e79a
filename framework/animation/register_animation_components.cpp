/*
 * Publishes the animation components to the registry: a type is registered under a string name,
 * then its fields and methods are bound to names through member pointers. Two templates bind the
 * settings that come from a shared base class and hand back the builder, so the chain goes on with
 * the type's own members. Scene data refers to these strings, so changing one breaks data that
 * uses it, while a C++ member can be renamed as long as its string stays.
 */
#include "framework/animation/register_animation_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/animation_curve.h"
#include "framework/animation/simple_move_animation.h"
#include "framework/animation/simple_rotate_animation.h"
#include "framework/animation/simple_scale_animation.h"
#include "framework/animation/ui_animation_reverser.h"
#include "framework/animation/ui_animation_showcase.h"
#include "framework/animation/ui_blink_animation.h"
#include "framework/animation/ui_button_animation.h"
#include "framework/animation/ui_fade_animation.h"
#include "framework/animation/ui_move_animation.h"
#include "framework/animation/ui_number_animation.h"
#include "framework/animation/ui_rotate_animation.h"
#include "framework/animation/ui_scale_animation.h"

namespace framework {

namespace {

// A base's settings, as members of each registered type.
template <typename T, typename Base, typename V>
V T::*Own(V Base::*member) {
  // &SimpleAnimation::AnimTime has the type float SimpleAnimation::*, and this turns it into float
  // T::*. The cast compiles when Base is an accessible, non-virtual base of T. V can also be a
  // function type, which is how Play and StopAnimation of UIAnimation pass through.
  return static_cast<V T::*>(member);
}

// Binds what the three world animations share. PingPong is left out because just the move and
// scale routines end in FinishOrTurnBack; the rotation ends in Finish and would ignore it. The
// name StartAnimation leads to Play, which takes no arguments: default arguments do not travel
// with a member pointer, and SimpleRotateAnimation overloads StartAnimation as well.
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

// The same for types derived from UIAnimation. The field names start in lower case here, as the
// members do, so "animTime" belongs to this set and "AnimTime" to the world set. This set also
// binds StopAnimation, which the world set does not.
template <typename T>
engine::ComponentTypeBuilder<T>& UIAnimationFields(engine::ComponentTypeBuilder<T>& b) {
  return b.Field("animateWhenEnabled", Own<T>(&UIAnimation::animateWhenEnabled))
      .Field("useRealTime", Own<T>(&UIAnimation::useRealTime))
      .Field("delayTime", Own<T>(&UIAnimation::delayTime))
      .Field("animTime", Own<T>(&UIAnimation::animTime))
      .Field("hideUntilDelay", Own<T>(&UIAnimation::hideUntilDelay))
      .Method("StartAnimation", Own<T>(&UIAnimation::Play))
      .Method("StartAnimationReverse", Own<T>(&UIAnimation::PlayReverse))
      .Method("StopAnimation", Own<T>(&UIAnimation::StopAnimation));
}

void RegisterWorldAnimations(engine::ComponentRegistry& registry) {
  // The builder gets a name because the helper takes it by non-const reference, which cannot bind
  // to a temporary.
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
  // initAngles stays unbound: it is run-time state that Awake reads from the transform.
  SimpleAnimationFields(rotate).Field("RotateSpeeds", &SimpleRotateAnimation::RotateSpeeds);
}

void RegisterUIAnimations(engine::ComponentRegistry& registry) {
  auto blink = registry.Register<UIBlinkAnimation>("UIBlinkAnimation");
  UIAnimationFields(blink)
      .Field("intervalTime", &UIBlinkAnimation::intervalTime)
      .Field("startFromTransparent", &UIBlinkAnimation::startFromTransparent);
  auto fade = registry.Register<UIFadeAnimation>("UIFadeAnimation");
  UIAnimationFields(fade)
      .Field("fadeOutValue", &UIFadeAnimation::fadeOutValue)
      .Field("startFromTransparent", &UIFadeAnimation::startFromTransparent)
      .Field("repeatNum", &UIFadeAnimation::repeatNum);
  auto move = registry.Register<UIMoveAnimation>("UIMoveAnimation");
  // Init is bound besides the shared start and stop methods, so a scene-data event can call it
  // too.
  UIAnimationFields(move)
      .Field("moveToInitPos", &UIMoveAnimation::moveToInitPos)
      .Field("deltaPos", &UIMoveAnimation::deltaPos)
      .Field("animCurve", &UIMoveAnimation::animCurve)
      .Method("Init", &UIMoveAnimation::Init);
  auto rotate = registry.Register<UIRotateAnimation>("UIRotateAnimation");
  // The name is singular here but "RotateSpeeds" on the world rotation, so the two are not
  // interchangeable in scene data.
  UIAnimationFields(rotate).Field("rotateSpeed", &UIRotateAnimation::rotateSpeed);
  auto scale = registry.Register<UIScaleAnimation>("UIScaleAnimation");
  UIAnimationFields(scale)
      .Field("scaleToInitScale", &UIScaleAnimation::scaleToInitScale)
      .Field("deltaScale", &UIScaleAnimation::deltaScale)
      .Field("animCurve", &UIScaleAnimation::animCurve);
  // From here on the types bind their members directly, without UIAnimationFields. StartAnimation
  // and StopAnimation are this type's own methods under the names the shared set uses.
  registry.Register<UIAnimationReverser>("UIAnimationReverser")
      .Field("animations", &UIAnimationReverser::animations)
      .Method("StartAnimation", &UIAnimationReverser::StartAnimation)
      .Method("StopAnimation", &UIAnimationReverser::StopAnimation);
  registry.Register<UIAnimationShowcase>("UIAnimationShowcase")
      .Field("loops", &UIAnimationShowcase::loops)
      .Field("counter", &UIAnimationShowcase::counter)
      .Field("countTo", &UIAnimationShowcase::countTo)
      .Method("TogglePause", &UIAnimationShowcase::TogglePause);
  registry.Register<UIButtonAnimation>("UIButtonAnimation")
      .Field("decreaseScale", &UIButtonAnimation::decreaseScale)
      .Field("playButtonSound", &UIButtonAnimation::playButtonSound)
      .Field("decreaseShadow", &UIButtonAnimation::decreaseShadow)
      .Field("clickedShadowDist", &UIButtonAnimation::clickedShadowDist)
      .Method("StayClicked", &UIButtonAnimation::StayClicked)
      .Method("ReleaseClicked", &UIButtonAnimation::ReleaseClicked);
  // Three timing names match the shared set but point at this type's own members. There is no
  // animateWhenEnabled, hideUntilDelay or StopAnimation here, so scene data written for the other
  // UI animations does not carry over whole.
  registry.Register<UINumberAnimation>("UINumberAnimation")
      .Field("useRealTime", &UINumberAnimation::useRealTime)
      .Field("animTime", &UINumberAnimation::animTime)
      .Field("delayTime", &UINumberAnimation::delayTime)
      .Field("prefix", &UINumberAnimation::prefix)
      .Field("postfix", &UINumberAnimation::postfix)
      .Method("SetBestFit", &UINumberAnimation::SetBestFit)
      .Method("StartAnimation", &UINumberAnimation::StartAnimation);
}

}  // namespace

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
  RegisterWorldAnimations(registry);
  RegisterUIAnimations(registry);
}

}  // namespace framework
