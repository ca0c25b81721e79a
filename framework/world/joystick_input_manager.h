#pragma once
// A virtual joystick without a place on screen: wherever a finger goes down becomes the centre,
// and the drag from there gives a direction and a force from 0 to 1, published every frame.
#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class EventSystem;
}

namespace framework {

class JoystickInputManager final : public engine::Component {
 public:
  // [scene data]
  float radius = 200.0f;  ///< drag for full force, thousandths of the screen width; default 200

  // [callbacks]
  engine::Action<engine::Vector3> ChangeDirectionAction;  ///< the direction, every frame
  engine::Action<float> ChangeForceAction;                ///< the force, every frame
  engine::Action<engine::Vector3> ChangeValueAction;      ///< direction x force, every frame

  // [run-time state]
  engine::Vector3 touchCenter;  ///< screen pixels where the current touch began
  engine::Vector3 direction;    ///< unit screen-space vector from the centre to the pointer; zero when idle
  float force = 0.0f;           ///< drag length over fixedRadius, 0-1
  float fixedRadius = 0.0f;     ///< radius in pixels, from the screen width at wake
  engine::Vector3 toVector;     ///< pointer minus touchCenter, pixels

  /// The centre jumps to where the pointer is now.
  void ResetTouchCenter();

  void Awake() override;
  void Update() override;

 private:
  /// The pointer as this run's UI saw it; null in a run without UI.
  const engine::EventSystem* Events() const;
  engine::Vector3 PointerPosition() const;
  bool held_ = false;
};

}  // namespace framework
