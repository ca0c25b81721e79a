#pragma once
// The glue of the world toolkit's demo scene: the joystick rolls a ball while the ball stands on
// ground, reaching the goal scatters the goal flag, a ball that falls off the world comes back to
// its start with the flag stacked up again, and a grid of cards shows made-up
// opponents with their countries and flags. It traces the joystick and the opponents, so runs
// with a script (and a seed) can be compared.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class Transform;
}

namespace framework {

class GoalFlag;
class JoystickInputManager;
class Raycaster;

class WorldDemo final : public engine::Component {
 public:
  // [scene data]
  engine::Ref<JoystickInputManager> joystick;  ///< default none: the ball stays put
  engine::Ref<engine::Rigidbody> ball;         ///< what the joystick rolls; default none
  engine::Ref<Raycaster> groundRay;            ///< the ball rolls only while this hits ground; default none: always
  float rollForce = 12.0f;                     ///< newtons at full joystick force; default 12
  float fallHeight = -5.0f;                    ///< world y below which the ball starts over; default -5
  engine::Ref<GoalFlag> goalFlag;              ///< scattered by ReachGoal; default none
  engine::Ref<engine::Transform> nameCards;    ///< each child: a "Name" and a "Country" text and a "Flag" image; default none

  // [run-time state]
  engine::Vector3 push;  ///< the joystick's value of this frame (screen x, y)
  bool goalReached = false;
  engine::Vector3 ballStart;  ///< world, where the ball stood at Start
  std::vector<std::string> names, countries;

  /// The ball reached the goal: the flag scatters (once until the ball starts over).
  void ReachGoal();
  /// The ball back at its start, at rest, and the flag stacked up again.
  void StartOver();

  void Start() override;
  void FixedUpdate() override;

 private:
  void FillNameCards();
  engine::Vector3 traced_;
  float tracedForce_ = -1.0f;
};

}  // namespace framework
