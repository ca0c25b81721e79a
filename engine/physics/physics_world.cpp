// Bodies: creation, destruction, type, shape, layer, pose. Motion, joints, the step and queries
// live in the physics_world_*.cpp files beside this one.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/finite.h"
#include "engine/physics/detail/world_state.h"

namespace engine {

using detail::BodyRecord;
using detail::FromBt;
using detail::IsFinite;
using detail::IsUsableRotation;
using detail::ToBt;

namespace {

// The shape's offset from the body's pose. The Bullet body sits at pose * local, so an unrotated
// pose at (10, 0, 0) with a shape centre of (0, 1, 0) puts it at (10, 1, 0).
btTransform ShapeLocal(const ShapeDef& s) { return ToBt(s.center, s.rotation); }

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<detail::WorldState>()) {}
// Defaulted here and not in the header, because unique_ptr needs the complete WorldState to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector3 gravity) {
  if (!state_->Mutable("SetGravity")) return;
  if (!IsFinite(gravity)) {
    Log::Warn("PhysicsWorld::SetGravity: gravity must be finite");
    return;
  }
  state_->world.setGravity(ToBt(gravity));
}

Vector3 PhysicsWorld::Gravity() const { return FromBt(state_->world.getGravity()); }

void PhysicsWorld::SetCollisionMatrix(const CollisionMatrix& matrix) {
  // An equal matrix returns early, which spares the refilter pass over all bodies.
  if (!state_->Mutable("SetCollisionMatrix") || matrix == state_->matrix) return;
  state_->matrix = matrix;
  state_->bodies.ForEach([&](BodyId, std::unique_ptr<BodyRecord>& r) { state_->Refilter(*r); });
}

const CollisionMatrix& PhysicsWorld::Matrix() const { return state_->matrix; }

// The checks that refuse a definition all run before the record is allocated, so a refusal returns
// a null id and leaves the world unchanged. The body joins the simulation last, once its settings,
// pose and id are in place.
BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
  if (!state_->Mutable("CreateBody")) return {};
  if (const std::string bad = detail::ValidateShape(def.shape); !bad.empty()) {
    Log::Warn("PhysicsWorld::CreateBody: {}", bad);
    return {};
  }
  if (!IsFinite(def.position) || !IsUsableRotation(def.rotation) || !IsFinite(def.velocity) || !IsFinite(def.angularVelocity)) {
    Log::Warn("PhysicsWorld::CreateBody: position, rotation and velocities must be finite (rotation non-zero)");
    return {};
  }
  if (!IsValidLayer(def.layer)) {
    Log::Warn("PhysicsWorld::CreateBody: layer {} is not 0-31", def.layer);
    return {};
  }
  // The negated comparison also refuses NaN. Static and kinematic bodies may carry a mass of 0;
  // SetBodyType replaces it if they turn dynamic later.
  if (def.type == BodyType::Dynamic && !(def.mass > 0.0f && std::isfinite(def.mass))) {
    Log::Warn("PhysicsWorld::CreateBody: a dynamic body needs a mass above zero, got {}", def.mass);
    return {};
  }
  auto record = std::make_unique<BodyRecord>();
  // This reference outlives the std::move into the container below: the move hands over the
  // pointer, while the record stays where it is on the heap.
  BodyRecord& r = *record;
  r.type = def.type;
  r.shapeDef = def.shape;
  r.shape = detail::BuildShape(def.shape, def.type);
  r.local = ShapeLocal(def.shape);
  r.mass = def.mass;
  r.useGravity = def.useGravity;
  r.drag = def.drag;
  r.angularDrag = def.angularDrag;
  r.constraints = def.constraints;
  r.layer = def.layer;
  r.enabled = def.enabled;
  r.userData = def.userData;
  // Without a motion state, Bullet keeps the pose in the body's own world transform, which the
  // setters here write directly. The mass of 0 is only a starting value; the record's settings
  // follow through ApplyBodySettings.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, r.shape.shape.get());
  r.body = std::make_unique<btRigidBody>(info);
  r.body->setUserPointer(&r);
  r.body->setWorldTransform(ToBt(def.position, def.rotation) * r.local);
  // Bullet derives a kinematic body's velocity from the gap between these two transforms, so they
  // must start equal or the first step would see a jump from the origin.
  r.body->setInterpolationWorldTransform(r.body->getWorldTransform());
  state_->ApplyBodySettings(r);
  if (r.type == BodyType::Dynamic) {
    r.body->setLinearVelocity(ToBt(def.velocity));
    r.body->setAngularVelocity(detail::DegreesToBt(def.angularVelocity));
  }
  // The record's shapeDef still says StaticMesh after the fallback to a hull, which lets
  // SetBodyType build the real mesh if the body stops being dynamic.
  if (def.shape.type == ShapeType::StaticMesh && r.shape.builtType == ShapeType::ConvexMesh)
    Log::Warn("PhysicsWorld::CreateBody: a dynamic body cannot carry a static mesh; its convex hull is used");
  const BodyId id = state_->bodies.Insert(std::move(record));
  r.id = id;
  if (r.enabled) state_->AddToWorld(r);
  return id;
}

// Takes the body apart from the outside in: joints, whose constraints refer to the Bullet body,
// then ignore pairs, tracked contacts and the world, and last the record that owns it. The ignore
// loop walks a copy because SetIgnoreCollision erases from r.ignored as it goes.
void PhysicsWorld::DestroyBody(BodyId id) {
  if (!state_->Mutable("DestroyBody")) return;
  auto* slot = state_->bodies.Get(id);
  if (!slot) return;
  BodyRecord& r = **slot;
  while (!r.joints.empty()) state_->DestroyJointRecord(**state_->joints.Get(r.joints.back()));
  // The other side keeps a raw pointer to this body: unhook it before the memory can be reused.
  for (BodyId other : std::vector<BodyId>(r.ignored)) SetIgnoreCollision(id, other, false);
  state_->tracker.Drop(id, state_->events);
  if (r.enabled) state_->RemoveFromWorld(r);
  // Frees the record and the Bullet body it owns; r dangles from here on.
  state_->bodies.Erase(id);
}

bool PhysicsWorld::IsValid(BodyId id) const { return state_->bodies.Contains(id); }
size_t PhysicsWorld::BodyCount() const { return state_->bodies.Size(); }

void PhysicsWorld::SetShape(BodyId id, const ShapeDef& shape) {
  if (!state_->Mutable("SetShape")) return;
  BodyRecord* r = state_->Find(id, "SetShape");
  if (!r) return;
  if (const std::string bad = detail::ValidateShape(shape); !bad.empty()) {
    Log::Warn("PhysicsWorld::SetShape: {}", bad);
    return;
  }
  // Must be read before r->local changes, since the old offset is needed to recover the pose. With
  // the pose at y = 0 and the centre moving from y = 1 to y = 2, the Bullet body moves from 1 to 2
  // while the pose stays at 0.
  const btTransform pose = state_->PoseOf(*r);
  // The world must not hold the body while the collision shape it points to is being replaced.
  if (r->enabled) state_->RemoveFromWorld(*r);
  r->shapeDef = shape;
  r->local = ShapeLocal(shape);
  r->shape = detail::BuildShape(shape, r->type);
  r->body->setWorldTransform(pose * r->local);
  r->body->setInterpolationWorldTransform(r->body->getWorldTransform());
  state_->ApplyBodySettings(*r);
  if (r->enabled) state_->AddToWorld(*r);
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
  if (!state_->Mutable("SetBodyType")) return;
  BodyRecord* r = state_->Find(id, "SetBodyType");
  if (!r || r->type == type) return;
  // Only bodies that were not dynamic can hold an unusable mass here, as CreateBody lets them
  // through; they get 1 instead.
  if (type == BodyType::Dynamic && !(r->mass > 0.0f)) r->mass = 1.0f;
  if (r->enabled) state_->RemoveFromWorld(*r);
  // Compared before r->type is overwritten. A static mesh needs a different shape only when the
  // body crosses into or out of Dynamic; switching between static and kinematic keeps it.
  const bool rebuild = r->shapeDef.type == ShapeType::StaticMesh &&
                       (type == BodyType::Dynamic) != (r->type == BodyType::Dynamic);
  r->type = type;
  if (rebuild) r->shape = detail::BuildShape(r->shapeDef, type);
  state_->ApplyBodySettings(*r);
  if (r->enabled) state_->AddToWorld(*r);
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetBodyType");
  return r ? r->type : BodyType::Static;
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  if (!state_->Mutable("SetEnabled")) return;
  BodyRecord* r = state_->Find(id, "SetEnabled");
  // Returning when nothing changes keeps a body from being added to the world twice or removed
  // twice.
  if (!r || r->enabled == enabled) return;
  r->enabled = enabled;
  if (enabled) {
    state_->AddToWorld(*r);
  } else {
    // Closes the body's open pairs while it is still in the world; their Exit events wait in the
    // buffer until TakeContactEvents.
    state_->tracker.Drop(id, state_->events);
    state_->RemoveFromWorld(*r);
  }
  state_->SyncJoints(*r);
}

bool PhysicsWorld::IsEnabled(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "IsEnabled");
  return r && r->enabled;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
  if (!state_->Mutable("SetLayer")) return;
  BodyRecord* r = state_->Find(id, "SetLayer");
  // Comparing before the range check is fine: the stored layer has already passed it.
  if (!r || r->layer == layer) return;
  if (!IsValidLayer(layer)) {
    Log::Warn("PhysicsWorld::SetLayer: layer {} is not 0-31", layer);
    return;
  }
  r->layer = layer;
  state_->Refilter(*r);
}

int PhysicsWorld::GetLayer(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetLayer");
  return r ? r->layer : 0;
}

void PhysicsWorld::SetTrigger(BodyId id, bool trigger) {
  if (!state_->Mutable("SetTrigger")) return;
  BodyRecord* r = state_->Find(id, "SetTrigger");
  if (!r || r->shapeDef.isTrigger == trigger) return;
  // The flag lives in the shape definition, so a later SetShape replaces it with the isTrigger of
  // the new shape.
  r->shapeDef.isTrigger = trigger;
  state_->ApplyBodySettings(*r);
  state_->Refilter(*r);
}

bool PhysicsWorld::IsTrigger(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "IsTrigger");
  return r && r->Trigger();
}

void PhysicsWorld::SetMaterial(BodyId id, PhysicsMaterial material) {
  if (!state_->Mutable("SetMaterial")) return;
  BodyRecord* r = state_->Find(id, "SetMaterial");
  if (!r) return;
  r->shapeDef.material = material;
  // Bullet keeps the material on the body and not on the shape, so the body can stay in the world,
  // unlike in SetShape.
  detail::ApplyMaterial(*r->body, material);
}

void PhysicsWorld::SetIgnoreCollision(BodyId a, BodyId b, bool ignore) {
  if (!state_->Mutable("SetIgnoreCollision")) return;
  BodyRecord* ra = state_->Find(a, "SetIgnoreCollision");
  BodyRecord* rb = state_->Find(b, "SetIgnoreCollision");
  if (!ra || !rb || ra == rb) return;
  // Searching one list is enough, because both lists are always changed together below. The early
  // return that follows also keeps duplicates out of them.
  const bool listed = std::find(ra->ignored.begin(), ra->ignored.end(), b) != ra->ignored.end();
  if (listed == ignore) return;
  // Bullet keeps an ignore list per object, so the pair is entered on both sides.
  ra->body->setIgnoreCollisionCheck(rb->body.get(), ignore);
  rb->body->setIgnoreCollisionCheck(ra->body.get(), ignore);
  if (ignore) {
    ra->ignored.push_back(b);
    rb->ignored.push_back(a);
  } else {
    std::erase(ra->ignored, b);
    std::erase(rb->ignored, a);
  }
}

uint64_t PhysicsWorld::GetUserData(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetUserData");
  return r ? r->userData : 0;
}

Vector3 PhysicsWorld::GetPosition(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetPosition");
  return r ? FromBt(state_->PoseOf(*r).getOrigin()) : Vector3{};
}

Quaternion PhysicsWorld::GetRotation(BodyId id) const {
  const BodyRecord* r = state_->Find(id, "GetRotation");
  return r ? FromBt(state_->PoseOf(*r).getRotation()) : Quaternion{};
}

void PhysicsWorld::SetPose(BodyId id, Vector3 position, Quaternion rotation) {
  if (!state_->Mutable("SetPose")) return;
  BodyRecord* r = state_->Find(id, "SetPose");
  if (!r) return;
  if (!IsFinite(position) || !IsUsableRotation(rotation)) {
    Log::Warn("PhysicsWorld::SetPose: position and rotation must be finite (rotation non-zero)");
    return;
  }
  const btTransform t = ToBt(position, rotation) * r->local;
  r->body->setWorldTransform(t);
  // With both transforms equal, a kinematic body gets no sweep velocity from the teleport;
  // MovePose leaves this one behind on purpose.
  r->body->setInterpolationWorldTransform(t);
  if (r->enabled) {
    // Refreshes the broadphase box now, so queries made before the next step find the body at its
    // new place.
    state_->world.updateSingleAabb(r->body.get());
    // A sleeping body would otherwise hang where it was put, even in mid-air.
    if (r->type == BodyType::Dynamic) r->body->activate(true);
  }
}

void PhysicsWorld::MovePose(BodyId id, Vector3 position, Quaternion rotation) {
  if (!state_->Mutable("MovePose")) return;
  BodyRecord* r = state_->Find(id, "MovePose");
  if (!r) return;
  // SetPose does its own finiteness checks, so this branch can come before the ones below.
  if (r->type != BodyType::Kinematic) {
    SetPose(id, position, rotation);
    return;
  }
  if (!IsFinite(position) || !IsUsableRotation(rotation)) {
    Log::Warn("PhysicsWorld::MovePose: position and rotation must be finite (rotation non-zero)");
    return;
  }
  // Only the target changes: the step derives the sweep velocity from the last pose to this one.
  r->body->setWorldTransform(ToBt(position, rotation) * r->local);
  // GetBounds reads the same transform, so until the next step it already reports the target.
  if (r->enabled) state_->world.updateSingleAabb(r->body.get());
}

void PhysicsWorld::GetBounds(BodyId id, Vector3& min, Vector3& max) const {
  const BodyRecord* r = state_->Find(id, "GetBounds");
  if (!r) {
    min = max = Vector3{};
    return;
  }
  if (!r->HasShape()) {
    min = max = FromBt(r->body->getWorldTransform().getOrigin());
    return;
  }
  btVector3 lo, hi;
  // The world transform already includes the shape's offset. The box is axis-aligned, so it grows
  // with rotation: a 2x2x2 box turned 45 degrees about Y spans about 2.83 in X and Z.
  r->shape.shape->getAabb(r->body->getWorldTransform(), lo, hi);
  min = FromBt(lo);
  max = FromBt(hi);
}

}  // namespace engine
