/*
 * Turns pointer events into a button state, a tint and a click. The pointer handlers mostly just
 * record flags; Update derives the state from them each frame and starts a fade when it differs
 * from the state last shown. Pointer clicks and calls from code both end in Press, which makes the
 * final check.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroupsAllowInteraction(Owner()); }

ButtonState Button::CurrentState() const {
  // The order is the priority: disabled hides everything else, and a press counts only while the
  // pointer is still inside. Dragged off while held, the button shows as selected if it is the
  // current selection, otherwise as normal.
  if (!IsInteractable()) return ButtonState::Disabled;
  if (pointerDown_ && pointerInside_) return ButtonState::Pressed;
  if (pointerInside_) return ButtonState::Highlighted;
  const UISystem* ui = GetSystem<UISystem>();
  const EventSystem* events = ui ? &ui->Events() : nullptr;
  if (events && events->CurrentSelectedGameObject() == &Owner()) return ButtonState::Selected;
  return ButtonState::Normal;
}

Color Button::TargetColor(ButtonState s) const {
  Color c = normalColor;
  switch (s) {
    case ButtonState::Highlighted: c = highlightedColor; break;
    case ButtonState::Pressed: c = pressedColor; break;
    case ButtonState::Selected: c = selectedColor; break;
    case ButtonState::Disabled: c = disabledColor; break;
    case ButtonState::Normal: break;
  }
  return c * colorMultiplier;
}

void Button::StartFade(bool instant) {
  Graphic* g = targetGraphic.Get();
  // Recorded even without a graphic, or Update would start a new fade every frame.
  shownState_ = CurrentState();
  fadeTo_ = TargetColor(shownState_);
  if (!g) return;
  if (instant || fadeDuration <= 0.0f) {
    g->SetTint(fadeTo_);
    fading_ = false;
    return;
  }
  // Starts from the tint on screen, so a fade interrupted halfway goes on without a jump.
  fadeFrom_ = g->Tint();
  fadeElapsed_ = 0.0f;
  fading_ = true;
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { StartFade(true); }

void Button::OnDisable() {
  // Cleared so that a button enabled again does not come back highlighted or pressed from an old
  // pointer.
  pointerInside_ = pointerDown_ = false;
  fading_ = false;
  if (Graphic* g = targetGraphic.Get()) g->SetTint(TargetColor(ButtonState::Normal));
}

void Button::Update() {
  if (CurrentState() != shownState_) StartFade(false);
  if (!fading_) return;
  Graphic* g = targetGraphic.Get();
  if (!g) {
    fading_ = false;
    return;
  }
  fadeElapsed_ += Time::UnscaledDeltaTime();
  // `fading_` is set only for a positive duration; changing `fadeDuration` to 0 during a fade
  // would divide by zero here.
  const float t = fadeElapsed_ / fadeDuration;
  g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
  if (t >= 1.0f) fading_ = false;
}

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
  // Noted even when not interactable, so a button enabled for interaction during the press shows
  // as pressed.
  pointerDown_ = true;
  if (IsInteractable())
    if (UISystem* ui = GetSystem<UISystem>()) ui->Events().SetSelectedGameObject(&Owner());
}

void Button::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Button::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

}  // namespace engine
