#pragma once
// A joint that holds two bodies (or a body and the world) in their relative placement.
#include "engine/physics/joint.h"

namespace engine {

class FixedJoint final : public Joint {
 protected:
  JointType Kind() const override { return JointType::Fixed; }
  /// A fixed joint has no limits of its own.
  void Limits(JointDef&) const override {}
};

}  // namespace engine
