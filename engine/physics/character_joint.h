#pragma once
// A ragdoll joint: swings within a cone about its axis and twists within limits along it.
#include "engine/physics/joint.h"

namespace engine {

class CharacterJoint final : public Joint {
 public:
  /// in the object's own space, default +Y
  Vector3 SwingAxis() const { return swingAxis_; }
  void SetSwingAxis(Vector3 axis);
  /// degrees, default -20
  float LowTwistLimit() const { return lowTwistLimit_; }
  void SetLowTwistLimit(float degrees);
  /// degrees, default 70
  float HighTwistLimit() const { return highTwistLimit_; }
  void SetHighTwistLimit(float degrees);
  /// degrees about the swing axis, default 40
  float Swing1Limit() const { return swing1Limit_; }
  void SetSwing1Limit(float degrees);
  /// degrees about the third axis, default 40
  float Swing2Limit() const { return swing2Limit_; }
  void SetSwing2Limit(float degrees);

 protected:
  JointType Kind() const override { return JointType::Character; }
  void Limits(JointDef& def) const override;

 private:
  Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
  float lowTwistLimit_ = -20.0f;
  float highTwistLimit_ = 70.0f;
  float swing1Limit_ = 40.0f;
  float swing2Limit_ = 40.0f;
};

}  // namespace engine
