#pragma once
// Makes the physics components known to scene data, with their settings.

namespace engine {

class ComponentRegistry;

/// Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, HingeJoint,
/// CharacterJoint, FixedJoint and PhysicsSettings.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
