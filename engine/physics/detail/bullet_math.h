#pragma once
// Conversions between our math types and the simulation library's. Internal to engine/physics
// (its tests may include it).
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 position, Quaternion rotation) {
  return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}
inline btVector3 DegreesToBt(Vector3 degrees) { return ToBt(degrees * Mathf::Deg2Rad); }
inline Vector3 RadiansFromBt(const btVector3& radians) { return FromBt(radians) * Mathf::Rad2Deg; }

}  // namespace engine::detail
