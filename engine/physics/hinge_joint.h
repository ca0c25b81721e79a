#pragma once
// A joint that turns only about its axis, optionally within limits (doors, knees, elbows).
#include "engine/physics/joint.h"

namespace engine {

class HingeJoint final : public Joint {
 public:
  /// default false
  bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  /// degrees, default 0
  float MinAngle() const { return minAngle_; }
  void SetMinAngle(float degrees);
  /// degrees, default 0
  float MaxAngle() const { return maxAngle_; }
  void SetMaxAngle(float degrees);

 protected:
  JointType Kind() const override { return JointType::Hinge; }
  void Limits(JointDef& def) const override;

 private:
  bool useLimits_ = false;
  float minAngle_ = 0.0f;
  float maxAngle_ = 0.0f;
};

}  // namespace engine
