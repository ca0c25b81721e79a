#pragma once
// A short emphasis of a prank's decision on the main camera: a push towards where the prank
// happens (in, a moment held, back out) and a shake for a blast. It moves the camera from where
// it stood when the emphasis began and puts it back exactly there, so the stage's framing (and
// every position a screen takes from the camera) is the same before and after.
#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

class CameraEmphasis final : public engine::Component {
 public:
  /// Scene data: the share of the way to the focus the push goes; default 0.2.
  float pushShare = 0.2f;
  /// Scene data: game seconds of the push going in, held and coming back; defaults 0.25, 0.6, 0.7.
  float pushIn = 0.25f;
  float pushHold = 0.6f;
  float pushOut = 0.7f;
  /// Scene data: world units and game seconds of a shake; defaults 0.05 and 0.4.
  float shakeAmplitude = 0.05f;
  float shakeSeconds = 0.4f;

  /// The camera of the scene's main camera object, or null.
  static CameraEmphasis* OfMainCamera();

  /// Pushes towards `focus` (world), with a shake when `shake`; a push already running starts over
  /// from the camera's resting place.
  void Push(engine::Vector3 focus, bool shake);
  /// Whether a push is under way.
  bool Active() const { return active_; }

  void LateUpdate() override;

 private:
  engine::Vector3 rest_;
  engine::Vector3 focus_;
  float time_ = 0.0f;
  bool shake_ = false;
  bool active_ = false;
};

}  // namespace game
