#pragma once
// A stand-in prank for stages whose real prank is not built yet: after a pause it decides by the
// clear flag and, `resultDelay` later, reports the stage as won or lost to MainScene.
#include "engine/core/sequence.h"
#include "game/stage/stage_prank.h"

namespace game {

class PlaceholderPrank final : public StagePrank {
 public:
  /// Scene data: game seconds from the start to the decision; default 1.
  float decisionDelay = 1.0f;
  /// Scene data: game seconds from the decision to the result; default 2.
  float resultDelay = 2.0f;

  void StartAni() override;

 private:
  engine::Sequence Play();
  engine::SequenceHandle routine_;
};

}  // namespace game
