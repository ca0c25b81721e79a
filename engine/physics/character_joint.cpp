/*
 * Keeps a joint's swing axis and angular limits, with setters that store first and then call
 * SettingsChanged, and copies them out through Limits.
 */
#include "engine/physics/character_joint.h"

namespace engine {

// The axis is stored as given, without being normalised.
void CharacterJoint::SetSwingAxis(Vector3 axis) {
  swingAxis_ = axis;
  SettingsChanged();
}

void CharacterJoint::SetLowTwistLimit(float degrees) {
  lowTwistLimit_ = degrees;
  SettingsChanged();
}

void CharacterJoint::SetHighTwistLimit(float degrees) {
  highTwistLimit_ = degrees;
  SettingsChanged();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
  swing1Limit_ = degrees;
  SettingsChanged();
}

void CharacterJoint::SetSwing2Limit(float degrees) {
  swing2Limit_ = degrees;
  SettingsChanged();
}

// Writes just these five fields and leaves the rest of def as it was passed in.
void CharacterJoint::Limits(JointDef& def) const {
  def.swingAxis = swingAxis_;
  def.lowTwistLimit = lowTwistLimit_;
  def.highTwistLimit = highTwistLimit_;
  def.swing1Limit = swing1Limit_;
  def.swing2Limit = swing2Limit_;
}

}  // namespace engine
