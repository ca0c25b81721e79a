#pragma once
// A headless runtime with a physics system, one physics step per frame, and a component that
// records the contact callbacks it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {

/// Logs "<object>.<Callback>(<other object>)" into a shared list.
class ContactLog : public Component {
 public:
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  /// Runs after each record; tests use it to destroy or disable things from inside a callback.
  std::function<void(ContactLog& self, const std::string& what, Collider& other)> onCall;
  Collision lastCollision{};

  void OnTriggerEnter(Collider& o) override { Record("TriggerEnter", o); }
  void OnTriggerStay(Collider& o) override { Record("TriggerStay", o); }
  void OnTriggerExit(Collider& o) override { Record("TriggerExit", o); }
  void OnCollisionEnter(const Collision& c) override { Hit("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Hit("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Hit("CollisionExit", c); }

 private:
  void Hit(const char* what, const Collision& c) {
    lastCollision = c;
    Record(what, *c.collider);
  }
  void Record(const char* what, Collider& other) {
    Log().push_back(Name() + "." + what + "(" + other.Name() + ")");
    if (onCall) onCall(*this, what, other);
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() {
    RegisterPhysicsComponents(ComponentRegistry::Instance());
    Time::SetFixedDeltaTime(EngineTestContext::kFrame);
    physics.World().SetGravity({});
    ContactLog::Log().clear();
  }

  /// One frame, which runs exactly one physics step.
  void Step(int frames = 1) { ctx.Step(frames); }
  std::vector<std::string> Take() { return std::exchange(ContactLog::Log(), {}); }

  GameObject& Box(std::string name, Vector3 at, Vector3 size, bool trigger) {
    GameObject& o = ctx.Spawn(std::move(name));
    o.GetTransform().SetPosition(at);
    auto* box = o.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    o.AddComponent<ContactLog>();
    return o;
  }
  GameObject& Ball(std::string name, Vector3 at, float radius, bool body, bool kinematic = false) {
    GameObject& o = ctx.Spawn(std::move(name));
    o.GetTransform().SetPosition(at);
    o.AddComponent<SphereCollider>()->SetRadius(radius);
    if (body) o.AddComponent<Rigidbody>()->SetIsKinematic(kinematic);
    o.AddComponent<ContactLog>();
    return o;
  }

  EngineTestContext ctx;
  PhysicsSystem& physics = ctx.Rt().AddSystem<PhysicsSystem>();
};

}  // namespace engine::test
