#include "game/pranks/person_reaction.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "game/pranks/face.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Vector3;

/// How much of a turn to the viewer (-Z) a catching face keeps, against one unit towards the prankster.
constexpr float kKeepInView = 0.45f;

constexpr Vector3 kHanging{0.0f, -1.0f, 0.0f};

/// The turn that points a hanging arm along `direction` (the body's space).
Quaternion ArmTowards(Vector3 direction) { return Quaternion::FromToRotation(kHanging, direction.Normalized()); }

/// Turns about the body's own axes, degrees: forward lean (its top towards where it faces, -Z),
/// a turn to its left side (-X) and a tilt.
Quaternion Lean(float forward) { return Quaternion::AngleAxis(-forward, {1.0f, 0.0f, 0.0f}); }
Quaternion Yaw(float degrees) { return Quaternion::AngleAxis(degrees, {0.0f, 1.0f, 0.0f}); }

float Ease(float t) {
  const float x = engine::Mathf::Clamp01(t / PersonReaction::kEaseSeconds);
  return x * x * (3.0f - 2.0f * x);
}

/// A cough's jolt, 0..1: short sharp peaks kCoughsPerSecond times a second.
float Cough(float t) {
  const float s = std::max(0.0f, std::sin(t * PersonReaction::kCoughsPerSecond * 2.0f * engine::Mathf::PI));
  return s * s * s * s;
}

/// A reaction's face (the first look, the one it settles into and when) and whether it moves the
/// figure (one that does not leaves it to its own animation: the audience's laugh).
struct Script {
  Expression first, then;
  float settleAt;
  bool movesFigure;
};

const Script& ScriptOf(Reaction r) {
  static constexpr Script kScripts[] = {
      /* None */ {Expression::Calm, Expression::Calm, 0.0f, false},
      /* Laugh */ {Expression::Laughing, Expression::Laughing, 0.0f, false},
      /* Gasp */ {Expression::Startled, Expression::Startled, 0.0f, true},
      /* CoverUp */ {Expression::Startled, Expression::Embarrassed, PersonReaction::kStartleSeconds, true},
      /* WakeCoughing */ {Expression::Coughing, Expression::Coughing, 0.0f, true},
      /* Catch */ {Expression::Startled, Expression::Angry, PersonReaction::kStartleSeconds, true},
      /* Tumble */ {Expression::Startled, Expression::Embarrassed, PersonReaction::kTumbleSeconds, false},
  };
  return kScripts[int(r)];
}

}  // namespace

void PersonReaction::React(Reaction reaction, Vector3 towards) {
  reaction_ = reaction;
  towards_ = towards;
  time_ = 0.0f;
  // The figure's idle animation would undo a move; a face-only reaction keeps it.
  if (engine::Animator* idle = animator.Get(); idle && ScriptOf(reaction).movesFigure) idle->SetEnabled(false);
  rest_ = {body ? body->LocalRotation() : Quaternion{}, head ? head->LocalRotation() : Quaternion{},
           armL ? armL->LocalRotation() : Quaternion{}, armR ? armR->LocalRotation() : Quaternion{},
           body ? body->LocalPosition() : Vector3{}};
  if (!reacted_) beforeAll_ = rest_;
  reacted_ = true;
  catchTurn_ = 0.0f;
  if (reaction == Reaction::Catch && body) {
    // Turn so that the face (the body's front, -Z, without one) looks at the prankster, and a
    // little towards the camera too (the stages are seen from -Z), so the angry face stays in view.
    const Face* f = face.Get();
    const Vector3 ahead = f ? f->GetTransform().Rotation() * f->facing : body->Rotation() * Vector3{0.0f, 0.0f, -1.0f};
    Vector3 to = towards - body->Position();
    to = Vector3{to.x, 0.0f, to.z}.Normalized() + Vector3{0.0f, 0.0f, -kKeepInView};
    const float angle =
        std::atan2(ahead.z * to.x - ahead.x * to.z, ahead.x * to.x + ahead.z * to.z) * engine::Mathf::Rad2Deg;
    catchTurn_ = std::clamp(angle, -turnLimit, turnLimit);
    const engine::Transform* left = armL.Get();
    const engine::Transform* right = armR.Get();
    pointLeft_ = !right || (left && (left->Position() - towards).SqrMagnitude() < (right->Position() - towards).SqrMagnitude());
  }
  Apply();
}

Quaternion PersonReaction::Pointing(const engine::Transform* arm) const {
  const engine::Transform* b = body.Get();
  if (!arm || !b) return {};
  // Towards the prankster as the turned body sees it, a little raised: a finger pointed at him.
  Vector3 d = Quaternion::Inverse(b->Rotation()) * (towards_ - arm->Position());
  d.y += 0.15f * std::sqrt(d.x * d.x + d.z * d.z);
  return ArmTowards(d);
}

PersonReaction::Pose PersonReaction::Move(float t) const {
  Pose p{{}, {}, rest_.armL, rest_.armR, {}};
  const float e = Ease(t);
  switch (reaction_) {
    case Reaction::None:
    case Reaction::Tumble:
      break;
    case Reaction::Laugh:
      break;
    case Reaction::Gasp:
      p.body = Lean(-6.0f * e);
      p.armL = Quaternion::Slerp(rest_.armL, ArmTowards({-0.25f, 0.2f, -1.0f}), e);
      p.armR = Quaternion::Slerp(rest_.armR, ArmTowards({0.25f, 0.2f, -1.0f}), e);
      break;
    case Reaction::CoverUp:
      p.body = Lean(14.0f * e);
      p.head = Lean(16.0f * e);
      p.bodyShift = {0.0f, -0.05f * e, 0.0f};
      p.armL = Quaternion::Slerp(rest_.armL, ArmTowards({0.55f, -1.0f, -0.7f}), e);
      p.armR = Quaternion::Slerp(rest_.armR, ArmTowards({-0.55f, -1.0f, -0.7f}), e);
      break;
    case Reaction::WakeCoughing: {
      const float jolt = Cough(t) * e;
      p.body = Lean(10.0f * jolt);
      p.head = Lean(-14.0f * e + 16.0f * jolt);
      p.armR = Quaternion::Slerp(rest_.armR, ArmTowards({-0.3f, 0.45f, -1.0f}), e);
      break;
    }
    case Reaction::Catch: {
      p.body = Yaw(catchTurn_ * e);
      p.head = Yaw(std::clamp(catchTurn_ * 0.4f, -25.0f, 25.0f) * e) * Lean(-6.0f * e);
      engine::Transform* pointer = (pointLeft_ ? armL : armR).Get();
      const Quaternion point = Quaternion::Slerp(pointLeft_ ? rest_.armL : rest_.armR, Pointing(pointer), e);
      (pointLeft_ ? p.armL : p.armR) = point;
      // The other arm goes back to how it stood before the prank: one that a gasp had raised
      // would point at the viewer once the body turns.
      (pointLeft_ ? p.armR : p.armL) =
          Quaternion::Slerp(pointLeft_ ? rest_.armR : rest_.armL, pointLeft_ ? beforeAll_.armR : beforeAll_.armL, e);
      break;
    }
  }
  return p;
}

void PersonReaction::LateUpdate() {
  if (reaction_ == Reaction::None) return;
  time_ += engine::Time::DeltaTime();
  Apply();
}

void PersonReaction::Apply() {
  // The face: what it shows at once, and what it settles into.
  if (reaction_ == Reaction::None) return;
  const Script& script = ScriptOf(reaction_);
  const Expression shown = time_ >= script.settleAt ? script.then : script.first;
  for (const engine::Ref<Face>& f : {face, ragDollFace})
    if (Face* seen = f.Get()) seen->SetExpression(shown);

  if (!script.movesFigure) return;
  const Pose p = Move(time_);
  if (engine::Transform* b = body.Get()) {
    b->SetLocalRotation(rest_.body * p.body);
    b->SetLocalPosition(rest_.bodyShift + p.bodyShift);
  }
  if (engine::Transform* h = head.Get()) h->SetLocalRotation(rest_.head * p.head);
  if (engine::Transform* a = armL.Get()) a->SetLocalRotation(p.armL);
  if (engine::Transform* a = armR.Get()) a->SetLocalRotation(p.armR);
}

}  // namespace game
