#pragma once
// Base of the collider components. A collider on an object with a Rigidbody is that body's shape
// (the first enabled collider; further ones follow the body as kinematic shapes of their own); a
// collider without a Rigidbody is static scenery that follows its transform.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/shape_def.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  /// A trigger reports overlaps and never blocks.
  void SetTrigger(bool trigger);
  /// Shape centre in the object's own (scaled) space.
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  PhysicsMaterial Material() const { return material_; }
  void SetMaterial(PhysicsMaterial material);

  /// The Rigidbody of this collider's object (whose body it shapes or rides along with), or null.
  Rigidbody* AttachedRigidbody() const;
  /// The body that carries this collider now (null while disabled or without a physics system).
  BodyId Body() const;
  /// World bounds of the collider; zero while it has no body.
  void GetBounds(Vector3& min, Vector3& max) const;

  /// The full shape for the object's current world scale.
  ShapeDef Shape() const;
  /// The object's world scale, sign dropped (a mirrored collider keeps its size).
  Vector3 WorldScale() const;
  /// False while there is nothing to collide with (a mesh collider before its mesh is set).
  virtual bool HasGeometry() const { return true; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The type's own geometry at world scale `scale`; the base adds centre, trigger and material.
  virtual ShapeDef Geometry(Vector3 scale) const = 0;
  /// Subclass setters call this so the body picks up the new geometry.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;
  bool isTrigger_ = false;
  Vector3 center_{};
  PhysicsMaterial material_{};

  // Kept by PhysicsSystem.
  BodyId ownBody_{};
  uint64_t systemSerial_ = 0;
  uint64_t syncedVersion_ = 0;
  Vector3 builtScale_{1.0f, 1.0f, 1.0f};
  Ref<Rigidbody> carrier_;
  /// serial of the system whose update list holds this component
  uint64_t listedIn_ = 0;
};

/// Packs a collider's object id into a body's user data and back.
uint64_t ColliderUserData(const Collider& collider);
Collider* ColliderFromUserData(uint64_t userData);

}  // namespace engine
