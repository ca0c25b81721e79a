/*
 * Supplies body definitions and stepping for tests that drive a PhysicsWorld directly. A test
 * creates bodies from Ground, Ball or TriggerBox, advances the world by kStep, and collects the
 * contacts with Events, which leaves the world's buffer empty.
 */
#pragma once
// Small helpers shared by the physics tests.
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine::testing {

inline constexpr float kStep = 0.02f;

inline void StepFor(PhysicsWorld& world, int steps) {
  for (int i = 0; i < steps; ++i) world.Step(kStep);
}

// The box is 1 high and centred at -0.5, so its top surface lies at y = 0.
inline BodyDef Ground(int layer = 0) {
  return {.type = BodyType::Static,
          .position = {0, -0.5f, 0},
          .shape = {.type = ShapeType::Box, .size = {20, 1, 20}},
          .layer = layer};
}

inline BodyDef Ball(Vector3 at, float radius = 0.5f, BodyType type = BodyType::Dynamic) {
  return {.type = type, .position = at, .shape = {.type = ShapeType::Sphere, .radius = radius}};
}

inline BodyDef TriggerBox(Vector3 at, Vector3 size = {1, 1, 1}, BodyType type = BodyType::Static) {
  return {.type = type, .position = at, .shape = {.type = ShapeType::Box, .size = size, .isTrigger = true}};
}

/// The events of the last step(s), taken out of the world.
inline std::vector<ContactEvent> Events(PhysicsWorld& world) {
  std::vector<ContactEvent> out;
  world.TakeContactEvents(out);
  return out;
}

}  // namespace engine::testing
