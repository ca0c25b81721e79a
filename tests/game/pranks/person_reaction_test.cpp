/*
 * Checks how PersonReaction poses a figure and changes its face. Figure builds a body with a head,
 * a Face and two arms and wires them up; a test calls React, lets time pass with Seconds and then
 * reads where the mouth and the hands have gone. Reactions that move the body have to switch the
 * idle animator off, while those that only change the face must leave it running.
 */
#include "game/pranks/person_reaction.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "game/pranks/face.h"
#include "game/register_game.h"
#include "tests/support/run_test_context.h"

namespace game::test {
namespace {

using engine::Vector3;

/// A standing figure at the origin facing -Z: a body with a head and two arms with hands.
struct Figure {
  // Puts the head at height 1.7 and the shoulders at 1.47, 0.33 to either side, with each hand
  // hanging 0.5 straight below its shoulder.
  Figure() {
    engine::GameObject& person = ctx.Spawn("Person");
    engine::GameObject& body = ctx.Spawn("Body", &person.GetTransform());
    body.GetTransform().SetLocalPosition({0, 1.2f, 0});
    engine::GameObject& head = ctx.Spawn("Head", &body.GetTransform());
    head.GetTransform().SetLocalPosition({0, 0.5f, 0});
    face = head.AddComponent<Face>();
    // Side -1 is the left arm, at negative x.
    for (float side : {-1.0f, 1.0f}) {
      engine::GameObject& arm = ctx.Spawn(side < 0 ? "ArmL" : "ArmR", &body.GetTransform());
      arm.GetTransform().SetLocalPosition({side * 0.33f, 0.27f, 0});
      ctx.Spawn("Hand", &arm.GetTransform()).GetTransform().SetLocalPosition({0, -0.5f, 0});
      (side < 0 ? armL : armR) = &arm.GetTransform();
    }
    idle = person.AddComponent<engine::Animator>();
    reaction = person.AddComponent<PersonReaction>();
    reaction->face = face;
    reaction->body = &body.GetTransform();
    reaction->head = &head.GetTransform();
    reaction->armL = armL;
    reaction->armR = armR;
    reaction->animator = idle;
  }
  // The count is cut to whole frames, so a fraction of a frame is lost.
  void Seconds(float s) { ctx.Step(int(s / engine::test::EngineTestContext::kFrame)); }
  /// The way the face looks, flat: from the head's middle to its mouth.
  Vector3 Looking() const {
    // Feature 2 is the mouth, which lies on the side of the head that the face looks to. Dropping
    // the height keeps a nod from changing the result.
    const Vector3 d = face->Feature(2)->Position() - face->GetTransform().Position();
    return Vector3{d.x, 0, d.z}.Normalized();
  }
  // Relies on the hand being the arm's first child.
  static Vector3 Hand(const engine::Transform* arm) { return arm->GetChild(0)->Position(); }

  engine::test::RunTestContext ctx{{.group = RegisterGame}};
  Face* face = nullptr;
  engine::Transform* armL = nullptr;
  engine::Transform* armR = nullptr;
  engine::Animator* idle = nullptr;
  PersonReaction* reaction = nullptr;
};

TEST(PersonReaction, ACatchTurnsTheFaceOnThePranksterAndPointsTheNearerArmAtHim) {
  // In the third case the prankster stands at x -0.4, which is 0.07 from the left shoulder but
  // 0.73 from the right one, so the left arm has to point.
  const struct {
    const char* name;
    Vector3 prankster;
    bool leftArm;
    bool gaspedFirst;  ///< as a sleeper startled by a fizzle: both arms up before the catch
  } cases[] = {{"on the left", {-2, 1, 0.3f}, true, false},
               {"on the right", {2, 1, -0.4f}, false, false},
               {"ahead, low", {-0.4f, 0.3f, -2}, true, false},
               {"on the left, after a gasp", {-2, 1, 0.3f}, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new figure for each case keeps the pose and expression of one from carrying over to the
    // next.
    Figure fresh;
    if (c.gaspedFirst) {
      // Leaves both arms raised, so the catch must also bring down the arm that does not point.
      fresh.reaction->React(Reaction::Gasp);
      fresh.Seconds(1.0f);
    }
    fresh.reaction->React(Reaction::Catch, c.prankster);
    // Read before any step, so the startled look has to be set by React itself, while the angry
    // one comes with time.
    EXPECT_EQ(fresh.face->expression, Expression::Startled) << "at first";
    fresh.Seconds(1.0f);
    EXPECT_EQ(fresh.face->expression, Expression::Angry) << "then";
    const Vector3 to = (c.prankster - fresh.face->GetTransform().Position());
    // A dot product above 0.95 means within about 18 degrees; the arm checks below use the same
    // margin.
    EXPECT_GT(Vector3::Dot(fresh.Looking(), Vector3{to.x, 0, to.z}.Normalized()), 0.95f);
    const engine::Transform* pointer = c.leftArm ? fresh.armL : fresh.armR;
    const engine::Transform* other = c.leftArm ? fresh.armR : fresh.armL;
    const Vector3 along = Figure::Hand(pointer) - pointer->Position();
    EXPECT_GT(Vector3::Dot(along.Normalized(), (c.prankster - pointer->Position()).Normalized()), 0.95f) << "points at him";
    EXPECT_LT((Figure::Hand(other) - other->Position()).Normalized().y, -0.95f) << "the other arm hangs";
    EXPECT_FALSE(fresh.idle->Enabled()) << "the idle animation would undo the move";
  }
}

TEST(PersonReaction, ACatchTurnsNoFurtherThanItsLimit) {
  Figure f;
  f.reaction->turnLimit = 40.0f;
  // Facing him fully would take a turn of about 178 degrees, far beyond the limit of 40.
  f.reaction->React(Reaction::Catch, {0.1f, 1.5f, 3});  // nearly right behind
  f.Seconds(1.0f);
  // The body's front is its local -Z, so this angle is the turn of the body alone.
  const Vector3 front = f.reaction->body->Rotation() * Vector3{0, 0, -1};
  EXPECT_NEAR(Vector3::Angle(front, {0, 0, -1}), 40.0f, 0.5f) << "the body";
  // The look adds the head's turn to the body's, so with the body at 40 the head may add between 5
  // and 25 degrees.
  EXPECT_GT(Vector3::Angle(f.Looking(), {0, 0, -1}), 45.0f) << "the head looks round a little further";
  EXPECT_LT(Vector3::Angle(f.Looking(), {0, 0, -1}), 40.0f + 25.0f);
}

TEST(PersonReaction, CoveringUpBringsTheHandsTogetherInFront) {
  Figure f;
  // The hands hang 0.66 apart at rest, so covering up must bring them within about 0.26 of each
  // other.
  const float apart = (Figure::Hand(f.armL) - Figure::Hand(f.armR)).Magnitude();
  f.reaction->React(Reaction::CoverUp);
  f.Seconds(1.0f);
  EXPECT_EQ(f.face->expression, Expression::Embarrassed);
  EXPECT_LT((Figure::Hand(f.armL) - Figure::Hand(f.armR)).Magnitude(), apart * 0.4f);
  // At rest the hands are at z 0, and the figure faces -Z.
  for (const engine::Transform* arm : {f.armL, f.armR}) EXPECT_LT(Figure::Hand(arm).z, -0.2f) << "in front of the body";
}

TEST(PersonReaction, AFaceOnlyReactionLeavesTheFigureToItsAnimation) {
  for (Reaction r : {Reaction::Laugh, Reaction::Tumble}) {
    Figure fresh;
    // An angle far from the resting pose, so the arm would visibly change if the reaction posed it
    // or reset it.
    fresh.armL->SetLocalRotation(engine::Quaternion::Euler(0, 0, -140));  // as a laugh clip holds it
    fresh.reaction->React(r);
    fresh.Seconds(0.5f);
    EXPECT_TRUE(fresh.idle->Enabled());
    EXPECT_NEAR(engine::Quaternion::Angle(fresh.armL->LocalRotation(), engine::Quaternion::Euler(0, 0, -140)), 0.0f, 1e-3f);
    EXPECT_EQ(fresh.face->expression, r == Reaction::Laugh ? Expression::Laughing : Expression::Startled);
  }
}

}  // namespace
}  // namespace game::test
