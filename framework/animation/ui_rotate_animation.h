#pragma once
// Spins its element about its z axis at a fixed speed, for a time or without end.
#include "framework/animation/ui_animation.h"

namespace framework {

class UIRotateAnimation final : public UIAnimation {
 public:
  /// Scene data: degrees per second about the element's z axis (positive turns anticlockwise); default 0.
  float rotateSpeed = 0.0f;
  /// The z Euler angle when the component was created, degrees.
  float initAngleZ = 0.0f;

  /// Reverse is ignored. The spin counts real time; the pass length counts real or game time by
  /// `useRealTime`; `animTime` 0 spins until stopped. A pass ends at its starting angle plus
  /// `rotateSpeed` × `animTime`.
  engine::Sequence AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;
  /// The z Euler angle equals `initAngleZ` exactly.
  bool CheckInitState() const override;

  void Awake() override;
};

}  // namespace framework
