#pragma once
// The pressed feel of a button: a touch shrinks it a little, pulls its drop shadows in and asks
// for a short vibration; the release snaps it back. Code can also hold it in its pressed look.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class Button;
class Shadow;
}  // namespace engine

namespace framework {

class UIButtonAnimation final : public engine::Component,
                                public engine::PointerDownHandler,
                                public engine::PointerUpHandler {
 public:
  /// Seconds of real time the press takes to shrink the button.
  static constexpr float kPressTime = 0.1f;
  /// Milliseconds of the vibration a touch asks for.
  static constexpr int64_t kVibrationMs = 30;

  /// Scene data: subtracted from each component of the initial scale for the pressed scale; default 0.05.
  float decreaseScale = 0.05f;
  /// Scene data: a touch asks the device manager for a vibration of kVibrationMs (it gives none
  /// while the sound is off); default true.
  bool playButtonSound = true;
  /// Scene data: a press moves the drop shadows' offsets towards `clickedShadowDist`; default true.
  bool decreaseShadow = true;
  /// Scene data: the shadow offset of the pressed look, canvas units; default (0, 0).
  engine::Vector2 clickedShadowDist;

  /// The button on the same object, taken when the component is created (its target graphic
  /// takes the hold look's tint).
  engine::Ref<engine::Button> button;
  /// The local scale when the component was created.
  engine::Vector3 initScale{1.0f, 1.0f, 1.0f};
  /// `initScale` less `decreaseScale` on each axis.
  engine::Vector3 clickedScale{0.95f, 0.95f, 0.95f};
  /// Every drop shadow on the object and below it, found when the component is created.
  std::vector<engine::Ref<engine::Shadow>> shadows;
  /// Each shadow's offset at creation, in the same order.
  std::vector<engine::Vector2> initShadowDistances;
  /// The running press and the running hold.
  engine::SequenceHandle scaleRoutine, stayClickedRoutine;

  /// Holds the pressed look (pressed tint, pressed scale) every frame until ReleaseClicked.
  void StayClicked();
  /// Ends the hold: normal tint, initial scale.
  void ReleaseClicked();

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Sequence PressRoutine();
  engine::Sequence HoldRoutine();
  void RestoreRestingLook();
  /// Set by StayClicked, cleared by ReleaseClicked: the pressed look outlives a deactivation.
  bool held_ = false;
};

}  // namespace framework
