#include "framework/ui/logo_screen.h"

#include "engine/core/game_object.h"
#include "framework/core/single_instance.h"
#include "framework/ui/screen_visibility.h"

namespace framework {

LogoScreen* LogoScreen::Instance() { return LiveInstance(instance_); }

bool LogoScreen::Active() {
  const LogoScreen* logo = Instance();
  return logo && logo->Owner().ActiveInHierarchy();
}

void LogoScreen::Awake() { ClaimInstance(instance_, *this); }

void LogoScreen::Start() {
  if (Instance() != this) return;
  StartSequence(ShowFor(showTime));
}

engine::Sequence LogoScreen::ShowFor(float seconds) {
  co_await engine::WaitRealSeconds{seconds};
  Hide();
}

void LogoScreen::Hide() {
  hiding_ = true;
  SetScreenShown(Owner(), false);
  hiding_ = false;
  EndOnce();
}

void LogoScreen::OnDisable() {
  // Hidden by someone else before its time: the start-up must still end. Not while the scene is
  // torn down, when nothing is left to start.
  if (!hiding_ && !IsDestroyed() && Instance() == this) EndOnce();
}

void LogoScreen::EndOnce() {
  if (ended_) return;
  ended_ = true;
  DeactivateAction.Invoke();
}

}  // namespace framework
