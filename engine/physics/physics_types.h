#pragma once
// Ids and small enums shared by the physics server and its components.
#include <cstdint>

#include "engine/core/handle.h"

namespace engine {

struct BodyTag;
struct JointTag;
using BodyId = Handle<BodyTag>;
using JointId = Handle<JointTag>;

/// Static bodies never move by themselves; kinematic ones are moved by code and push dynamic ones;
/// dynamic ones are moved by the simulation.
enum class BodyType : uint8_t { Static, Kinematic, Dynamic };

/// A dynamic body slower than both of these (units/s, radians/s) is at rest; an island whose
/// bodies have all been at rest for kSleepSeconds falls asleep. Sized for a person-sized ragdoll:
/// a limb that still slides or turns visibly stays awake, one that only trembles on the floor does not.
inline constexpr float kSleepLinearSpeed = 0.4f;
inline constexpr float kSleepAngularSpeed = 1.0f;
inline constexpr float kSleepSeconds = 0.8f;

/// Force: newtons over the next step. Impulse: newton-seconds now. VelocityChange: units/s now,
/// mass ignored. Acceleration: units/s^2 over the next step, mass ignored.
enum class ForceMode : uint8_t { Force, Impulse, VelocityChange, Acceleration };

/// Whether a query reports trigger colliders.
enum class QueryTriggers : uint8_t { Ignore, Collide };

/// Bit per layer (0-31) that a query or a collision matrix row accepts.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
/// Whether queries may find a body, decided by its user data (PhysicsWorld::SetQueryAccept).
using QueryAccept = bool (*)(uint64_t userData);
inline constexpr int kLayerCount = 32;

/// Per-axis locks of a body's motion (Rigidbody constraints).
enum BodyConstraints : uint8_t {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 0,
  kFreezePositionY = 1 << 1,
  kFreezePositionZ = 1 << 2,
  kFreezeRotationX = 1 << 3,
  kFreezeRotationY = 1 << 4,
  kFreezeRotationZ = 1 << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

}  // namespace engine
