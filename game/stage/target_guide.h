#pragma once
// A stage's own word on one of its targets (on the object tagged "TargetPoint"): the knob that
// brings it home, which the first stage's hand shows, and what to try when the nearest knob
// dragged straight at it does not do, which a struggling player is told.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class StageHandle;

/// What brings a target home.
enum class TargetTip : int {
  Nearest,    ///< the nearest knob, dragged straight onto it
  OtherKnob,  ///< another knob than the nearest
  LeanFirst,  ///< the body knob first, leaning the prankster over, then the limb
  GoRound,    ///< round a prop in the way, not straight through it
};

class TargetGuide final : public engine::Component {
 public:
  /// Scene data: the knob that brings this target home; default none.
  engine::Ref<StageHandle> knob;
  /// Scene data: what to try; default Nearest.
  TargetTip tip = TargetTip::Nearest;
};

}  // namespace game
