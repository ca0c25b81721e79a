#include "framework/world/joystick_input_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace framework {

void JoystickInputManager::Awake() {
  fixedRadius = radius * static_cast<float>(engine::Screen::Width()) * 0.001f;
}

const engine::EventSystem* JoystickInputManager::Events() const {
  const engine::UISystem* ui = GetSystem<engine::UISystem>();
  return ui ? &ui->Events() : nullptr;
}

engine::Vector3 JoystickInputManager::PointerPosition() const {
  const engine::EventSystem* events = Events();
  if (!events) return {};
  const engine::Vector2 p = events->Pointer().position;
  return {p.x, p.y, 0.0f};
}

void JoystickInputManager::ResetTouchCenter() { touchCenter = PointerPosition(); }

void JoystickInputManager::Update() {
  const engine::EventSystem* events = Events();
  const bool held = events && events->Pointer().pressed;
  // A press seen first in this frame sets the centre, also one that began while the joystick was off.
  if (held && !held_) {
    const engine::Vector2 press = events->Pointer().pressPosition;
    touchCenter = {press.x, press.y, 0.0f};
  }
  held_ = held;
  if (held) {
    toVector = PointerPosition() - touchCenter;
    const float distance = toVector.Magnitude();
    // A finger resting on its centre points nowhere; normalising it would give NaN.
    direction = distance > 0.0f ? toVector / distance : engine::Vector3{};
    force = fixedRadius > 0.0f ? std::clamp(distance / fixedRadius, 0.0f, 1.0f) : (distance > 0.0f ? 1.0f : 0.0f);
  } else {
    direction = {};
    force = 0.0f;
  }
  ChangeDirectionAction.Invoke(direction);
  ChangeForceAction.Invoke(force);
  ChangeValueAction.Invoke(direction * force);
}

}  // namespace framework
