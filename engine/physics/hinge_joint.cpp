/*
 * Setters store before calling SettingsChanged, so a definition built during that call has the new
 * value; Limits adds the hinge's part to it.
 */
#include "engine/physics/hinge_joint.h"

namespace engine {

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  SettingsChanged();
}

void HingeJoint::SetMinAngle(float degrees) {
  minAngle_ = degrees;
  SettingsChanged();
}

void HingeJoint::SetMaxAngle(float degrees) {
  maxAngle_ = degrees;
  SettingsChanged();
}

void HingeJoint::Limits(JointDef& def) const {
  def.useLimits = useLimits_;
  def.minAngle = minAngle_;
  def.maxAngle = maxAngle_;
}

}  // namespace engine
