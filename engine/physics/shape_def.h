#pragma once
// What a body collides with: one primitive or mesh, placed relative to the body's pose.
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

/// world units; smaller spheres and capsules (a collider scaled to nothing) are kept at this
inline constexpr float kMinShapeRadius = 1e-4f;

enum class ShapeType : uint8_t { None, Box, Sphere, Capsule, ConvexMesh, StaticMesh };
enum class CapsuleAxis : uint8_t { X, Y, Z };

/// Surface response. Bullet combines two touching materials by multiplying their friction and
/// bounciness; rolling friction combines as rollingA * frictionB + rollingB * frictionA.
struct PhysicsMaterial {
  /// 0..1 and up, default 0.6
  float friction = 0.6f;
  /// 0 (no bounce) .. 1 (elastic), default 0
  float bounciness = 0.0f;
  /// world units: the lever arm of the contact's resistance to rolling and to spinning about its
  /// normal (a ball of radius r stays put on slopes up to atan(combined / r)); default 0: round
  /// shapes roll on for ever
  float rollingFriction = 0.0f;
};

struct ShapeDef {
  /// default None: the body collides with nothing (a rigid body without colliders)
  ShapeType type = ShapeType::None;
  /// world units, offset of the shape from the body's pose in the pose's frame, default zero
  Vector3 center{};
  /// turn of the shape in the pose's frame, default identity
  Quaternion rotation{};
  /// Box: full edge lengths in world units, default (1, 1, 1)
  Vector3 size{1.0f, 1.0f, 1.0f};
  /// Sphere and capsule radius in world units, default 0.5
  float radius = 0.5f;
  /// Capsule: total height including both caps, world units, default 2
  float height = 2.0f;
  /// Capsule: axis its height runs along, default Y
  CapsuleAxis axis = CapsuleAxis::Y;
  /// Meshes: vertices in the pose's frame (already scaled), world units, default empty
  std::vector<Vector3> vertices{};
  /// StaticMesh: three vertex indices per triangle, default empty (ConvexMesh ignores them)
  std::vector<uint32_t> indices{};
  /// default false: a trigger reports overlaps and never blocks
  bool isTrigger = false;
  PhysicsMaterial material{};
};

}  // namespace engine
