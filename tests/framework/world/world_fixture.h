#pragma once
// A headless runtime with physics for the world components: components are added to inactive
// objects so a test can give them their scene data before they wake.
#include <string>

#include "tests/engine/physics/physics_scene_fixture.h"

namespace framework::test {

class WorldScene : public engine::test::PhysicsScene {
 protected:
  /// T on a new inactive object at `at`; Wake it once its settings are in.
  template <typename T>
  T& Add(std::string name, engine::Vector3 at = {}, engine::Transform* parent = nullptr) {
    engine::GameObject& o = ctx.Spawn(std::move(name), parent);
    o.SetActive(false);
    o.GetTransform().SetPosition(at);
    return *o.AddComponent<T>();
  }
  static void Wake(engine::Component& c) { c.Owner().SetActive(true); }
};

}  // namespace framework::test
