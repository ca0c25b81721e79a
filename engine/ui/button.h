#pragma once
// A pressable element: tints its target graphic by state and raises its click event on a release
// over itself after a press on itself.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Graphic;

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
 public:
  Event<> onClick;
  bool interactable = true;                             ///< default true
  Ref<Graphic> targetGraphic;                           ///< tinted by state; default the graphic on the object
  Color normalColor = Color::White();                   ///< default white
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};  ///< pointer over it
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};     ///< held down on it
  Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};    ///< the event system's selection
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};  ///< not interactable
  float colorMultiplier = 1.0f;                         ///< scales the state colour, default 1
  float fadeDuration = 0.1f;                            ///< seconds of real time per colour change, default 0.1

  /// Interactable here and not switched off by an opacity group above.
  bool IsInteractable() const;
  ButtonState CurrentState() const;
  /// Clicks as a release over the button would (interactable buttons only).
  void Press();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 private:
  Color TargetColor(ButtonState s) const;
  void StartFade(bool instant);
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  ButtonState shownState_ = ButtonState::Normal;
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeElapsed_ = 0.0f;
  bool fading_ = false;
};

}  // namespace engine
