/*
 * Builds faces on a live runtime and checks where their features sit, that expressions can be told
 * apart, that a copied face reuses the features it brings, and how changes pop and eyes blink.
 * Make spawns a head, applies the wanted expression and steps past the pop, so a test starts from
 * settled sizes. From there the tests change the expression, step the context and read the
 * features' transforms, meshes and renderers.
 */
#include "game/pranks/face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/register_game.h"
#include "tests/support/run_test_context.h"

namespace game::test {
namespace {

constexpr Expression kAll[] = {Expression::Calm,     Expression::Asleep,      Expression::Startled, Expression::Laughing,
                               Expression::Coughing, Expression::Embarrassed, Expression::Angry};

class FaceTest : public ::testing::Test {
 protected:
  // Returns a face whose expression has been applied and whose pop is over. The head sits away
  // from the origin, so positions must be taken relative to it.
  Face& Make(engine::Vector3 facing, Expression e = Expression::Calm) {
    engine::GameObject& head = ctx.Spawn("Head");
    head.GetTransform().SetPosition({1, 2, 3});
    // Fields come before Awake when a face is made from scene data; here it wakes with the defaults first.
    Face* face = head.AddComponent<Face>();
    face->facing = facing;
    face->expression = e;
    // The field already holds e, so going through another expression first makes the second call a
    // real change whatever e is. Calm itself goes by way of Asleep.
    face->SetExpression(e == Expression::Calm ? Expression::Asleep : Expression::Calm);
    face->SetExpression(e);
    // The cast drops a fraction of a frame; the two extra steps make up for it and carry the face
    // past the end of the pop.
    ctx.Step(int(Face::kPopSeconds / engine::test::EngineTestContext::kFrame) + 2);
    return *face;
  }
  // A feature is hidden by disabling its renderer while its object stays active, so the renderer
  // is what has to be asked.
  static bool Shown(const Face& f, int i) { return f.Feature(i)->Owner().GetComponent<engine::MeshRenderer>()->Enabled(); }

  engine::test::RunTestContext ctx{{.group = RegisterGame}};
};

TEST_F(FaceTest, ItsFeaturesLieOnTheHeadsSurfaceOnTheSideItFaces) {
  // The last direction is not of unit length, which is why the check below normalizes it.
  const engine::Vector3 directions[] = {{0, 0, -1}, {-1, 0, 0}, {1, 0, -1}};
  for (const engine::Vector3 facing : directions) {
    // Gives each direction its own number in a failure message: -10, -1 and -9.
    SCOPED_TRACE(facing.x + 10 * facing.z);
    Face& face = Make(facing);
    ASSERT_EQ(face.GetTransform().ChildCount(), Face::kFeatureCount);
    const engine::Vector3 centre = face.GetTransform().Position();
    for (int i = 0; i < Face::kFeatureCount; ++i) {
      if (!Shown(face, i)) continue;
      const engine::Vector3 at = face.Feature(i)->Position() - centre;
      EXPECT_NEAR(at.Magnitude(), face.radius, 1e-4f) << i;
      // A dot product of 0.7 allows a feature to sit up to about 45 degrees off the facing
      // direction.
      EXPECT_GT(engine::Vector3::Dot(at.Normalized(), facing.Normalized()), 0.7f) << "feature " << i << " looks away";
    }
  }
  // Seen from the front (the camera at -Z), the left-hand eye is on the left.
  Face& front = Make({0, 0, -1});
  EXPECT_LT(front.Feature(0)->Position().x, front.Feature(1)->Position().x);
  EXPECT_GT(front.Feature(0)->Position().y, front.Feature(2)->Position().y) << "eyes above the mouth";
}

TEST_F(FaceTest, EveryExpressionLooksDifferentAndEveryFeatureStaysInTheBoneList) {
  Face& face = Make({0, 0, -1});
  std::set<std::vector<std::tuple<bool, const void*, float, float>>> seen;
  for (Expression e : kAll) {
    face.SetExpression(e);
    ctx.Step(int(Face::kPopSeconds / engine::test::EngineTestContext::kFrame) + 2);
    std::vector<std::tuple<bool, const void*, float, float>> look;
    for (int i = 0; i < Face::kFeatureCount; ++i) {
      const engine::Transform* t = face.Feature(i);
      ASSERT_TRUE(t->Owner().ActiveSelf()) << "an unused feature stops drawing but stays active";
      const bool shown = Shown(face, i);
      // A hidden feature is entered as null and zeros, so a leftover mesh or scale cannot make two
      // expressions count as different when they draw the same.
      look.emplace_back(shown, shown ? t->Owner().GetComponent<engine::MeshFilter>()->mesh.get() : nullptr,
                        shown ? t->LocalScale().x : 0.0f, shown ? t->LocalScale().y : 0.0f);
    }
    EXPECT_TRUE(seen.insert(look).second) << "expression " << int(e) << " looks like another";
  }
}

TEST_F(FaceTest, ACopyOfALiveFaceTakesTheFeaturesItBringsInsteadOfMakingMore) {
  Face& face = Make({0, 0, -1});
  // The features are children of the head, so the copy already has a full set; making them again
  // would raise the child count above kFeatureCount.
  engine::GameObject* copy = ctx.Rt().Instantiate(face.Owner());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().ChildCount(), Face::kFeatureCount);
  EXPECT_NE(copy->GetComponent<Face>()->Feature(0), nullptr);
}

TEST_F(FaceTest, AChangePopsInAndOpenEyesBlink) {
  Face& face = Make({0, 0, -1}, Expression::Angry);
  const float settled = face.Feature(2)->LocalScale().x;
  // Both changes happen without a step between them, so the scale read next is the pop's starting
  // size.
  face.SetExpression(Expression::Calm);
  face.SetExpression(Expression::Angry);
  EXPECT_GT(face.Feature(2)->LocalScale().x, settled * 1.2f) << "it starts larger";
  ctx.Step(int(Face::kPopSeconds / engine::test::EngineTestContext::kFrame) + 2);
  EXPECT_NEAR(face.Feature(2)->LocalScale().x, settled, 1e-5f) << "and settles at its size";

  // A blink shows the shut eye's stroke in place of the open eye for a moment.
  auto eye = [&] { return face.Feature(0)->Owner().GetComponent<engine::MeshFilter>()->mesh.get(); };
  const void* open = eye();
  int shutFrames = 0;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    ctx.Step();
    // Adds one for each frame in which the eye's mesh is not the open one; the bounds below allow
    // 1 to 29 such frames out of 300.
    shutFrames += eye() != open;
  }
  EXPECT_GT(shutFrames, 0) << "an angry face blinks within 5 s";
  EXPECT_LT(shutFrames, 30) << "and opens its eyes again";

  face.SetExpression(Expression::Asleep);
  // Lets the change to Asleep settle, so that its pop is not taken for a blink.
  ctx.Step(20);
  const engine::Vector3 shut = face.Feature(0)->LocalScale();
  for (int frame = 0; frame < 5 * 60; ++frame) {
    ctx.Step();
    ASSERT_EQ(face.Feature(0)->LocalScale(), shut) << "a sleeper does not blink";
  }
}

}  // namespace
}  // namespace game::test
