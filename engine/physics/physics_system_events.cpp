// Delivery of buffered contact events to the components of both objects. Callbacks may create,
// destroy, enable and disable anything: every step re-checks what it is about to call.
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

bool InScene(const Collider& c) { return !c.IsDestroyed() && c.Owner().ActiveInHierarchy(); }

/// Calls `call` on each active component of `self`'s object while both colliders are still there.
template <typename Call>
void ToEachComponent(ObjectId selfId, ObjectId otherId, Call&& call) {
  auto* self = dynamic_cast<Collider*>(Object::Resolve(selfId));
  if (!self) return;
  GameObject& owner = self->Owner();
  // Components added by a callback are appended; the index loop reaches them too.
  for (size_t i = 0; i < owner.Components().size(); ++i) {
    auto* other = dynamic_cast<Collider*>(Object::Resolve(otherId));
    if (!other || owner.IsDestroyed() || !owner.ActiveInHierarchy()) return;
    Component* c = owner.Components()[i].get();
    if (c->IsActiveAndEnabled()) call(*c, *other);
  }
}

void DeliverSide(const ContactEvent& e, Collider& self, Collider& other, bool selfIsA) {
  if (e.trigger) {
    ToEachComponent(self.Id(), other.Id(), [&](Component& c, Collider& o) {
      switch (e.phase) {
        case ContactPhase::Enter: c.OnTriggerEnter(o); break;
        case ContactPhase::Stay: c.OnTriggerStay(o); break;
        case ContactPhase::Exit: c.OnTriggerExit(o); break;
      }
    });
    return;
  }
  const float sign = selfIsA ? 1.0f : -1.0f;
  ToEachComponent(self.Id(), other.Id(), [&](Component& c, Collider& o) {
    const Collision collision{.collider = &o,
                              .rigidbody = o.AttachedRigidbody(),
                              .gameObject = &o.Owner(),
                              .point = e.point,
                              .normal = e.normal * sign,
                              .relativeVelocity = e.relativeVelocity * -sign};
    switch (e.phase) {
      case ContactPhase::Enter: c.OnCollisionEnter(collision); break;
      case ContactPhase::Stay: c.OnCollisionStay(collision); break;
      case ContactPhase::Exit: c.OnCollisionExit(collision); break;
    }
  });
}

}  // namespace

void PhysicsSystem::DeliverEvents() {
  // A local list per call: a callback that disables a collider delivers its exits re-entrantly.
  std::vector<ContactEvent> events;
  world_.TakeContactEvents(events);
  for (const ContactEvent& e : events) Deliver(e);
}

void PhysicsSystem::Deliver(const ContactEvent& e) {
  // Before each side: an earlier callback may have taken either collider out, and then its exit
  // has been delivered already; an Enter or Stay after that would arrive out of order.
  auto sides = [&](Collider*& a, Collider*& b) {
    a = ColliderFromUserData(e.userDataA);
    b = ColliderFromUserData(e.userDataB);
    if (!a || !b) return false;
    if (e.phase == ContactPhase::Exit) return true;
    return world_.IsValid(e.a) && world_.IsValid(e.b) && world_.IsEnabled(e.a) && world_.IsEnabled(e.b) &&
           a->Body() == e.a && b->Body() == e.b && InScene(*a) && InScene(*b);
  };
  Collider *a = nullptr, *b = nullptr;
  if (!sides(a, b)) return;
  DeliverSide(e, *a, *b, true);
  if (!sides(a, b)) return;
  DeliverSide(e, *b, *a, false);
}

}  // namespace engine
