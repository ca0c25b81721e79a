/*
 * Drives the demo scene from joystick callbacks and the physics step. The callbacks, hooked up in
 * Start, store the latest push, and FixedUpdate turns it into a force on the ball. StartOver
 * undoes a fall or a reached goal, using the position Start recorded. Start also fills the name
 * cards, and trace events record the joystick, the opponents, resets and the goal. The scene
 * references are optional and checked before use.
 */
#include "framework/world/world_demo.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/world/goal_flag.h"
#include "framework/world/io_game_manager.h"
#include "framework/world/joystick_input_manager.h"
#include "framework/world/raycaster.h"

namespace framework {

namespace {

std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + engine::Trace::Quote(items[i]);
  return out + "]";
}

// Rounded to thousandths so a trace reads the same on every machine; never "-0".
double Rounded(float v) {
  const double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
  // -0.0004 scales to -0.4 and rounds to -0, which compares equal to 0 and is replaced by plain 0.
  return r == 0.0 ? 0.0 : r;
}

// Null when either the child or its component is missing, so a card may leave out parts.
template <typename T>
T* ChildComponent(engine::Transform& parent, std::string_view name) {
  engine::Transform* child = parent.Find(name);
  return child ? child->Owner().GetComponent<T>() : nullptr;
}

}  // namespace

void WorldDemo::Start() {
  if (JoystickInputManager* stick = joystick.Get()) {
    stick->ChangeValueAction.Add(*this, [this](engine::Vector3 value) { push = value; });
    stick->ChangeForceAction.Add(*this, [this](float force) {
      // Looked up again because the callback runs after Start, when the joystick may be gone.
      const engine::Vector3 direction = joystick ? joystick->direction : engine::Vector3{};
      // Compared with the last traced values, not the last seen, so slow drift still shows: with
      // force steps of 0.0004, the third is traced at 0.0012 away. tracedForce_ starts at -1, so a
      // first force of 0 is traced.
      if (std::fabs(force - tracedForce_) < 1e-3f && (direction - traced_).Magnitude() < 1e-3f) return;
      tracedForce_ = force;
      traced_ = direction;
      engine::TraceEvent("joystick")
          .Raw("direction", fmt::format("[{},{}]", Rounded(direction.x), Rounded(direction.y)))
          .Num("force", Rounded(force))
          .Emit();
    });
  }
  if (engine::Rigidbody* body = ball.Get()) ballStart = body->GetTransform().Position();
  FillNameCards();
}

void WorldDemo::FillNameCards() {
  engine::Transform* cards = nameCards.Get();
  if (!cards) return;
  names.clear();
  countries.clear();
  for (engine::Transform* card : cards->Children()) {
    // Drawn for every card, even one without texts, so both lists keep one entry per card in the
    // same order.
    names.push_back(IoGameManager::GetRandomName());
    countries.push_back(IoGameManager::GetRandomCountryName());
    if (auto* text = ChildComponent<engine::Text>(*card, "Name")) text->SetText(names.back());
    if (auto* text = ChildComponent<engine::Text>(*card, "Country")) text->SetText(countries.back());
    if (auto* image = ChildComponent<engine::Image>(*card, "Flag")) {
      image->SetSprite(IoGameManager::GetCountryFlag(countries.back()));
      // A country without a flag shows no white box.
      image->Owner().SetActive(image->Sprite() != nullptr);
    }
  }
  engine::TraceEvent("opponents").Raw("names", JsonList(names)).Raw("countries", JsonList(countries)).Emit();
}

// The fall check comes first, so a fallen ball starts over even with the joystick at rest. push
// keeps its value between callbacks, so the force is applied again each step: (0.5, 0) with
// rollForce 12 gives 6 along x.
void WorldDemo::FixedUpdate() {
  engine::Rigidbody* body = ball.Get();
  if (!body) return;
  if (body->Position().y < fallHeight) {
    StartOver();
    return;
  }
  if (push.SqrMagnitude() == 0.0f) return;
  // Cast only when there is a push to apply, so the ray's results are not refreshed while the
  // joystick rests.
  if (Raycaster* ray = groundRay.Get(); ray && !ray->Cast()) return;
  // Screen right is world +x and screen up is world +z (away from the camera).
  body->AddForce(engine::Vector3{push.x, 0.0f, push.y} * rollForce);
}

// Both velocities are cleared too, or the ball would leave its start with the speed of its fall.
// Clearing goalReached lets ReachGoal act again.
void WorldDemo::StartOver() {
  if (engine::Rigidbody* body = ball.Get()) {
    body->SetPosition(ballStart);
    body->SetRotation({});
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  if (GoalFlag* flag = goalFlag.Get()) flag->Init();
  goalReached = false;
  engine::TraceEvent("ball_reset").Emit();
}

// goalReached is set even when there is no flag, so repeated calls trace the goal once until
// StartOver.
void WorldDemo::ReachGoal() {
  if (goalReached) return;
  goalReached = true;
  if (GoalFlag* flag = goalFlag.Get()) flag->Touch();
  engine::TraceEvent("goal_reached").Emit();
}

}  // namespace framework
