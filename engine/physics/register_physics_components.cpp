/*
 * Ties the names used in scene data to the accessors of the physics components. One entry point
 * registers the enum names, then each component type with its properties, giving a getter and a
 * setter for each. Settings shared by all colliders or all joints are added by two helper
 * templates, which hand the builder back so that a type's own settings can follow. A codec reads
 * the nested material object that the collider settings refer to. The quoted names are the data
 * format, so changing one stops existing scenes from matching it.
 */
#include "engine/physics/register_physics_components.h"

#include "engine/core/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

/// {"friction": 0.6, "bounciness": 0, "rollingFriction": 0}; any may be left out.
template <>
struct FieldCodec<PhysicsMaterial> : detail::DefaultCopy<PhysicsMaterial> {
  // Reads into a fresh material, so a key left out takes its default and not the value `out` had
  // before: {"friction": 0.2} gives 0.2, 0 and 0. `out` is written only when every member was
  // read, so a failure leaves it untouched.
  static bool Read(const DataValue& v, PhysicsMaterial& out, ReadContext& ctx) {
    if (!v.IsObject()) return ctx.Fail("an object {\"friction\", \"bounciness\", \"rollingFriction\"}", v);
    PhysicsMaterial m;
    bool ok = true;
    v.ForEachMember([&](std::string_view key, DataValue value) {
      // The callback cannot end the walk, so after a failure the remaining members are skipped one
      // by one. This return comes before PushKey, which keeps each push matched by the Pop below.
      if (!ok) return;
      ctx.PushKey(key);
      if (key == "friction")
        ok = FieldCodec<float>::Read(value, m.friction, ctx);
      else if (key == "bounciness")
        ok = FieldCodec<float>::Read(value, m.bounciness, ctx);
      else if (key == "rollingFriction")
        ok = FieldCodec<float>::Read(value, m.rollingFriction, ctx);
      else
        ok = ctx.FailMessage("unknown material setting (expected friction, bounciness or rollingFriction)");
      // Runs after a failed read as well, since the key path must be back at the material before
      // the next member or the caller uses it.
      ctx.Pop();
    });
    if (ok) out = m;
    return ok;
  }
};

namespace {

// T must derive from Collider, whose accessors are bound here. The `template` keyword is required
// because the builder's type depends on T; without it the `<` would be parsed as a comparison.
template <typename T>
ComponentTypeBuilder<T>& ColliderFields(ComponentTypeBuilder<T>& b) {
  return b.template Property<bool>("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
      .template Property<Vector3>("center", &Collider::Center, &Collider::SetCenter)
      .template Property<PhysicsMaterial>("material", &Collider::Material, &Collider::SetMaterial);
}

// The same pattern for types derived from Joint. The connected body goes through the accessors
// that deal in a Ref, not in a plain pointer.
template <typename T>
ComponentTypeBuilder<T>& JointFields(ComponentTypeBuilder<T>& b) {
  return b.template Property<Ref<Rigidbody>>("connectedBody", &Joint::ConnectedBodyRef, &Joint::SetConnectedBodyRef)
      .template Property<Vector3>("anchor", &Joint::Anchor, &Joint::SetAnchor)
      .template Property<Vector3>("axis", &Joint::Axis, &Joint::SetAxis)
      .template Property<float>("breakForce", &Joint::BreakForce, &Joint::SetBreakForce)
      .template Property<bool>("enableCollision", &Joint::EnableCollision, &Joint::SetEnableCollision);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // These numbers must equal the enumerators' values. If CapsuleAxis were reordered without this
  // table, "X" in a scene would select another axis.
  RegisterEnumNames<CapsuleAxis>({{"X", 0}, {"Y", 1}, {"Z", 2}});
  RegisterEnumNames<ForceMode>({{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 3}});

  // Values go through the ordinary setters, so their checks hold for scene data too: a mass of 0
  // is refused with a warning and the earlier mass stays. The constraints are a plain number made
  // of BodyConstraints bits, not a list of names.
  registry.Register<Rigidbody>("Rigidbody")
      .Property<float>("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Property<bool>("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
      .Property<bool>("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
      .Property<float>("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
      .Property<float>("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
      .Property<uint8_t>("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints);

  auto box = registry.Register<BoxCollider>("BoxCollider");
  ColliderFields(box).Property<Vector3>("size", &BoxCollider::Size, &BoxCollider::SetSize);
  auto sphere = registry.Register<SphereCollider>("SphereCollider");
  ColliderFields(sphere).Property<float>("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
  auto capsule = registry.Register<CapsuleCollider>("CapsuleCollider");
  // `direction` is of the enum type named above, so the axis can be given by name.
  ColliderFields(capsule)
      .Property<float>("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property<float>("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Property<CapsuleAxis>("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
  auto mesh = registry.Register<MeshCollider>("MeshCollider");
  ColliderFields(mesh)
      .Property<bool>("convex", &MeshCollider::Convex, &MeshCollider::SetConvex)
      .Property<std::vector<Vector3>>("vertices", &MeshCollider::Vertices, &MeshCollider::SetVertices)
      .Property<std::vector<uint32_t>>("triangles", &MeshCollider::Triangles, &MeshCollider::SetTriangles);

  auto hinge = registry.Register<HingeJoint>("HingeJoint");
  JointFields(hinge)
      .Property<bool>("useLimits", &HingeJoint::UseLimits, &HingeJoint::SetUseLimits)
      .Property<float>("minAngle", &HingeJoint::MinAngle, &HingeJoint::SetMinAngle)
      .Property<float>("maxAngle", &HingeJoint::MaxAngle, &HingeJoint::SetMaxAngle);
  auto character = registry.Register<CharacterJoint>("CharacterJoint");
  JointFields(character)
      .Property<Vector3>("swingAxis", &CharacterJoint::SwingAxis, &CharacterJoint::SetSwingAxis)
      .Property<float>("lowTwistLimit", &CharacterJoint::LowTwistLimit, &CharacterJoint::SetLowTwistLimit)
      .Property<float>("highTwistLimit", &CharacterJoint::HighTwistLimit, &CharacterJoint::SetHighTwistLimit)
      .Property<float>("swing1Limit", &CharacterJoint::Swing1Limit, &CharacterJoint::SetSwing1Limit)
      .Property<float>("swing2Limit", &CharacterJoint::Swing2Limit, &CharacterJoint::SetSwing2Limit);
  auto fixed = registry.Register<FixedJoint>("FixedJoint");
  // Called for its effect on the registration only. A fixed joint adds no settings to the shared
  // ones.
  JointFields(fixed);

  // These are bound as data members, not as getter and setter pairs, so no setter code runs when
  // one is assigned.
  registry.Register<PhysicsSettings>("PhysicsSettings")
      .Field("gravity", &PhysicsSettings::gravity)
      .Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
}

}  // namespace engine
