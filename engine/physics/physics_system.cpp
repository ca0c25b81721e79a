// Index of this file
// [SECTION] lifetime
// [SECTION] bodies of components
// [SECTION] joints
// [SECTION] the step
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/display_poses.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// [SECTION] lifetime

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(runtime), serial_(NewSystemSerial()) {
  // A destroyed object stays in the world until the end of its frame, and lookups no longer return
  // it: a stage loaded in the frame that destroyed the last one must not stand on its floor.
  world_.SetQueryAccept([](uint64_t userData) {
    const Collider* c = ColliderFromUserData(userData);
    // Bodies with no collider in their user data stay visible to queries.
    return !c || !c->Owner().IsDestroyed();
  });
  hook_ = runtime_.AddHook(FramePhase::FixedStep, [this] { Simulate(Time::FixedDeltaTime()); });
}

PhysicsSystem::~PhysicsSystem() {
  // The hook captured `this`, so it must not outlive the system.
  runtime_.RemoveHook(hook_);
}

Collider* PhysicsSystem::ColliderOf(BodyId body) const {
  // The id is checked first because a caller may still hold one whose body has been destroyed.
  return world_.IsValid(body) ? ColliderFromUserData(world_.GetUserData(body)) : nullptr;
}

// [SECTION] bodies of components

void PhysicsSystem::ReleaseBody(Rigidbody& rb) {
  // The serial tells whether the id belongs to this world; an id made by another system must not
  // be used to destroy a body here. The id is cleared in either case.
  if (rb.systemSerial_ == serial_ && rb.body_) world_.DestroyBody(rb.body_);
  rb.body_ = {};
  rb.primary_.Reset();
}

void PhysicsSystem::ReleaseBody(Collider& c) {
  if (c.systemSerial_ == serial_ && c.ownBody_) world_.DestroyBody(c.ownBody_);
  c.ownBody_ = {};
}

// Makes the one body of a Rigidbody, carrying the shape of `primary`. With null it is built
// without a collider's shape or user data, and ColliderOf has no collider to find for it.
void PhysicsSystem::BuildBody(Rigidbody& rb, Collider* primary) {
  const Transform& t = rb.GetTransform();
  BodyDef def{.type = rb.WantedType(),
              .position = t.Position(),
              .rotation = t.Rotation(),
              .mass = rb.mass_,
              .useGravity = rb.useGravity_,
              .drag = rb.drag_,
              .angularDrag = rb.angularDrag_,
              .constraints = rb.constraints_,
              .layer = rb.Owner().Layer()};
  if (primary) {
    def.shape = primary->Shape();
    def.userData = ColliderUserData(*primary);
    // The world scale is baked into the shape, so it is remembered here; PushTransforms compares
    // against it to notice a rescaled object.
    primary->builtScale_ = primary->WorldScale();
    primary->systemSerial_ = serial_;
  }
  rb.body_ = world_.CreateBody(def);
  rb.systemSerial_ = serial_;
  rb.primary_ = primary;
  // Marks the transform as already matching the body; otherwise the next PushTransforms would take
  // the pose just used for a move.
  rb.syncedVersion_ = t.WorldVersion();
  rigidbodies_.Join(rb);
}

// Makes a separate body for a collider that no Rigidbody body carries: static scenery, or a
// kinematic part beside the primary collider's body.
void PhysicsSystem::BuildBody(Collider& c, BodyType type) {
  const Transform& t = c.GetTransform();
  c.ownBody_ = world_.CreateBody({.type = type,
                                  .position = t.Position(),
                                  .rotation = t.Rotation(),
                                  .shape = c.Shape(),
                                  .layer = c.Owner().Layer(),
                                  .userData = ColliderUserData(c)});
  c.systemSerial_ = serial_;
  c.syncedVersion_ = t.WorldVersion();
  c.builtScale_ = c.WorldScale();
  colliders_.Join(c);
}

PhysicsSystem* PhysicsSystem::Joining(const Component& component) {
  PhysicsSystem* system = component.GetSystem<PhysicsSystem>();
  // Once a run: the next run may have the system.
  static RunStatic<bool> warned{false};
  // Objects outside a scene get null without a warning, and they do not use up the one warning of
  // the run.
  if (!system && !warned && component.Owner().Space().IsScene()) {
    Log::Warn("{} on '{}' was enabled with no PhysicsSystem running: nothing of it is simulated",
              component.Type().name, component.Name());
    warned = true;
  }
  return system;
}

// Brings an object's bodies in line with its enabled components and may be called at any time,
// since bodies that already fit are kept. The first enabled Rigidbody gets a body with the first
// usable collider's shape; the other usable colliders get bodies of their own. With a Rigidbody, a
// box and a sphere, the box rides in the Rigidbody's body and the sphere has a kinematic one.
// Without the Rigidbody both are static.
void PhysicsSystem::Rebuild(GameObject& object) {
  if (!object.Space().IsScene()) return;
  std::vector<Rigidbody*> bodies;
  object.GetComponents(bodies);
  Rigidbody* rb = nullptr;
  for (Rigidbody* r : bodies) {
    // One Rigidbody per object counts: disabled ones and further enabled ones lose their bodies.
    if (!rb && r->IsActiveAndEnabled())
      rb = r;
    else
      ReleaseBody(*r);
  }
  std::vector<Collider*> colliders;
  object.GetComponents(colliders);
  Collider* primary = nullptr;
  if (rb)
    for (Collider* c : colliders)
      if (c->IsActiveAndEnabled() && c->HasGeometry()) {
        primary = c;
        break;
      }
  if (rb) {
    // A body is kept only if it is from this system, still exists and carries the same primary
    // collider; a null primary matches a body built without one.
    const bool current = rb->systemSerial_ == serial_ && world_.IsValid(rb->body_) && rb->primary_.Get() == primary;
    if (!current) {
      // A new shape means a new body; the motion carries over.
      const bool had = rb->systemSerial_ == serial_ && world_.IsValid(rb->body_);
      // Motion has to be read before ReleaseBody, which destroys the body it is read from.
      const Vector3 velocity = had ? world_.GetVelocity(rb->body_) : Vector3{};
      const Vector3 spin = had ? world_.GetAngularVelocity(rb->body_) : Vector3{};
      ReleaseBody(*rb);
      BuildBody(*rb, primary);
      if (had && !rb->isKinematic_ && rb->body_) {
        world_.SetVelocity(rb->body_, velocity);
        world_.SetAngularVelocity(rb->body_, spin);
      }
      // Joints on the old body went with it.
      for (const Ref<Joint>& j : joints_)
        if (Joint* joint = j.Get(); joint && !world_.IsValid(joint->joint_)) BuildJoint(*joint);
    }
  }
  const BodyType ownType = rb ? BodyType::Kinematic : BodyType::Static;
  for (Collider* c : colliders) {
    // The primary collider's shape is already in the Rigidbody's body, so a second body for it
    // would double the shape.
    const bool wantsOwn = c->IsActiveAndEnabled() && c->HasGeometry() && c != primary;
    const bool hasOwn = c->systemSerial_ == serial_ && world_.IsValid(c->ownBody_);
    // The type differs after a Rigidbody was enabled or disabled: a static collider must become
    // kinematic, or the other way round. Releasing it here lets the next line build the right
    // kind.
    if (hasOwn && (!wantsOwn || world_.GetBodyType(c->ownBody_) != ownType)) ReleaseBody(*c);
    if (wantsOwn && !world_.IsValid(c->ownBody_)) BuildBody(*c, ownType);
    c->carrier_ = rb && c->IsActiveAndEnabled() ? rb : nullptr;
    // Even without a body yet: setting its geometry later must find this system.
    c->systemSerial_ = serial_;
  }
  // The parts of one object never touch each other.
  std::vector<BodyId> parts;
  if (rb && world_.IsValid(rb->body_)) parts.push_back(rb->body_);
  for (Collider* c : colliders)
    if (c->systemSerial_ == serial_ && world_.IsValid(c->ownBody_)) parts.push_back(c->ownBody_);
  // Visits each pair once: three parts give (0,1), (0,2) and (1,2). This is repeated on each
  // rebuild because new bodies have new ids.
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) world_.SetIgnoreCollision(parts[i], parts[j], true);
  // Sends the exits of bodies released above now instead of after the next step.
  DeliverEvents();
}

// A primary collider has no body of its own to release; it is Rebuild that takes its shape off the
// Rigidbody's body and picks another primary.
void PhysicsSystem::Leave(Collider& collider) {
  ReleaseBody(collider);
  collider.carrier_.Reset();
  Rebuild(collider.Owner());
}

// Rebuild then gives the object's colliders static bodies, or hands them to another enabled
// Rigidbody if there is one.
void PhysicsSystem::Leave(Rigidbody& rigidbody) {
  ReleaseBody(rigidbody);
  Rebuild(rigidbody.Owner());
}

void PhysicsSystem::ShapeChanged(Collider& collider) {
  if (!collider.IsActiveAndEnabled()) return;
  const Rigidbody* rb = collider.carrier_.Get();
  const BodyId body = world_.IsValid(collider.ownBody_) ? collider.ownBody_ : rb ? rb->body_ : BodyId{};
  // With no body to change, or no geometry left to put in it, the set of bodies itself has to
  // change, which is the work of Rebuild.
  if (!world_.IsValid(body) || !collider.HasGeometry()) {
    Rebuild(collider.Owner());
    return;
  }
  world_.SetShape(body, collider.Shape());
  // Without this, PushTransforms would see the old scale and set the shape again at each step.
  collider.builtScale_ = collider.WorldScale();
}

void PhysicsSystem::Teleport(Rigidbody& rb) {
  if (!world_.IsValid(rb.body_)) return;
  const Transform& t = rb.GetTransform();
  world_.SetPose(rb.body_, t.Position(), t.Rotation());
  // The body is now where the transform is, so the next PushTransforms leaves it alone.
  rb.syncedVersion_ = t.WorldVersion();
}

// [SECTION] joints

void PhysicsSystem::JointChanged(Joint& joint) {
  // Listed before the build is tried: Rebuild and PushTransforms look for unbuilt joints in this
  // list, so one whose bodies do not exist yet gets its turn later.
  joints_.Join(joint);
  BuildJoint(joint);
}

void PhysicsSystem::Leave(Joint& joint) {
  // The component stays in the list; BuildJoint turns it down for as long as it is disabled.
  world_.DestroyJoint(joint.joint_);
  joint.joint_ = {};
}

void PhysicsSystem::BuildJoint(Joint& joint) {
  if (joint.broken_ || !joint.IsActiveAndEnabled()) return;
  const Rigidbody* own = joint.GetComponent<Rigidbody>();
  const Rigidbody* other = joint.connectedBody_.Get();
  const BodyId a = own && own->systemSerial_ == serial_ ? own->body_ : BodyId{};
  // A null `other` leaves this id null, which ties the joint to the world. A body that is set but
  // not built yet must not pass for that, hence the separate test of `other` below.
  const BodyId b = other && other->systemSerial_ == serial_ ? other->body_ : BodyId{};
  // Retried at every step until both bodies exist (the other object may wake later).
  if (!world_.IsValid(a) || (other && !world_.IsValid(b))) {
    // Said once per joint, since this point is reached at each step while the Rigidbody is
    // missing.
    if (!own && !joint.warnedNoBody_) {
      Log::Warn("Joint on '{}' needs a Rigidbody on the same object", joint.Name());
      joint.warnedNoBody_ = true;
    }
    world_.DestroyJoint(joint.joint_);
    joint.joint_ = {};
    return;
  }
  world_.DestroyJoint(joint.joint_);
  // The definition comes without bodies; they are filled in here from the ids checked above.
  JointDef def = joint.Definition();
  def.body = a;
  def.connectedBody = b;
  joint.joint_ = world_.CreateJoint(def);
}

// [SECTION] the step

void PhysicsSystem::PushTransforms() {
  // Drops dead entries before the loops. Slots can still turn up empty, so each loop tests for
  // null as well.
  rigidbodies_.Compact();
  colliders_.Compact();
  joints_.Compact();
  // Index loops: leaving may rebuild bodies, which appends to these lists.
  for (size_t i = 0; i < rigidbodies_.Size(); ++i) {
    Rigidbody* rb = rigidbodies_[i];
    if (!rb || rb->systemSerial_ != serial_ || !world_.IsValid(rb->body_)) continue;
    if (!rb->IsActiveAndEnabled()) {
      // Catches components that went inactive while their body still exists. Static bodies that
      // Rebuild makes for the colliders join colliders_, which is walked further down in this same
      // call.
      Leave(*rb);
      continue;
    }
    const Transform& t = rb->GetTransform();
    if (world_.GetLayer(rb->body_) != rb->Owner().Layer()) world_.SetLayer(rb->body_, rb->Owner().Layer());
    // Scale is part of the shape, not of the pose, so it is compared apart from the transform's
    // version.
    if (const Collider* c = rb->primary_.Get(); c && c->WorldScale() != c->builtScale_)
      ShapeChanged(*rb->primary_.Get());
    // An equal version means nobody moved the transform since the last sync. Skipping matters for
    // dynamic bodies: setting their pose at each step would treat simulated motion as a jump.
    if (t.WorldVersion() == rb->syncedVersion_) continue;
    if (rb->isKinematic_)
      world_.MovePose(rb->body_, t.Position(), t.Rotation());
    else
      world_.SetPose(rb->body_, t.Position(), t.Rotation());
    rb->syncedVersion_ = t.WorldVersion();
  }
  for (size_t i = 0; i < colliders_.Size(); ++i) {
    Collider* c = colliders_[i];
    if (!c || c->systemSerial_ != serial_ || !world_.IsValid(c->ownBody_)) continue;
    if (!c->IsActiveAndEnabled()) {
      Leave(*c);
      continue;
    }
    const Transform& t = c->GetTransform();
    if (world_.GetLayer(c->ownBody_) != c->Owner().Layer()) world_.SetLayer(c->ownBody_, c->Owner().Layer());
    if (c->WorldScale() != c->builtScale_) ShapeChanged(*c);
    if (t.WorldVersion() == c->syncedVersion_) continue;
    // Shapes riding on a rigid body's object sweep with it; scenery jumps.
    if (world_.GetBodyType(c->ownBody_) == BodyType::Kinematic)
      world_.MovePose(c->ownBody_, t.Position(), t.Rotation());
    else
      world_.SetPose(c->ownBody_, t.Position(), t.Rotation());
    c->syncedVersion_ = t.WorldVersion();
  }
  // Joints come last because they need the bodies that the loops above may have released and
  // rebuilt.
  for (size_t i = 0; i < joints_.Size(); ++i)
    if (Joint* j = joints_[i]; j && !world_.IsValid(j->joint_)) BuildJoint(*j);
}

void PhysicsSystem::PullTransforms() {
  // Parents first: writing a parent moves its children, so a child written earlier would be
  // carried off its body's pose and then taken for a teleport by code.
  pulled_.clear();
  // Gathers the bodies whose transforms need writing. Sleeping dynamic bodies are left out. A
  // kinematic one is taken when movedByBody_ is set, and reading the flag clears it, so one move
  // is written back once.
  for (const Ref<Rigidbody>& ref : rigidbodies_) {
    Rigidbody* rb = ref.Get();
    if (!rb || rb->systemSerial_ != serial_ || !world_.IsValid(rb->body_)) continue;
    // Kinematic bodies follow their transforms, except after a MovePosition / MoveRotation.
    if (rb->isKinematic_ ? !std::exchange(rb->movedByBody_, false) : world_.IsSleeping(rb->body_)) continue;
    // Counts all ancestors, with or without a Rigidbody: a root has depth 0, its child 1, a
    // grandchild 2.
    int depth = 0;
    for (const Transform* t = rb->GetTransform().Parent(); t; t = t->Parent()) ++depth;
    pulled_.push_back({depth, rb});
  }
  std::stable_sort(pulled_.begin(), pulled_.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  DisplayPoses* display = runtime_.System<DisplayPoses>();
  if (display) {
    display->BeginStep();
    // Taken before any is written: writing a parent carries its children off their old poses.
    before_.clear();
    // before_[i] belongs to pulled_[i], so this must follow the sort, and pulled_ must keep its
    // order until the display poses are handed over.
    for (const auto& [depth, rb] : pulled_) before_.push_back({rb->GetTransform().Position(), rb->GetTransform().Rotation()});
  }
  for (const auto& [depth, rb] : pulled_)
    rb->GetTransform().SetPositionAndRotation(world_.GetPosition(rb->body_), world_.GetRotation(rb->body_));
  // Keeps the next PushTransforms from sending these placements back as moves by code. Colliders
  // with their own bodies are not marked, so they follow their moved transforms in that next push.
  for (const auto& [depth, rb] : pulled_) rb->syncedVersion_ = rb->GetTransform().WorldVersion();
  if (display)
    for (size_t i = 0; i < pulled_.size(); ++i) display->Stepped(pulled_[i].second->GetTransform(), before_[i]);
}

void PhysicsSystem::RemoveBrokenJoints() {
  world_.TakeJointBreaks(breaks_);
  for (const JointBreakEvent& b : breaks_)
    for (const Ref<Joint>& ref : joints_)
      if (Joint* j = ref.Get(); j && j->joint_ == b.joint) {
        j->joint_ = {};
        // With its id cleared the joint looks unbuilt to PushTransforms; this flag is what stops
        // BuildJoint from making it again before the component is removed.
        j->broken_ = true;
        runtime_.Destroy(j);
      }
}

// The order matters: changes made by code must reach the bodies before they are stepped, and
// callbacks run last so that they find transforms at their new places and broken joints already
// marked.
void PhysicsSystem::Simulate(float seconds) {
  PushTransforms();
  world_.Step(seconds);
  PullTransforms();
  RemoveBrokenJoints();
  DeliverEvents();
}

}  // namespace engine
