/*
 * Checks a transform tree against numbers worked out by hand: how a child's world placement is
 * built from its parent's, how reparenting and sibling moves change the tree, and how layout rects
 * turn anchors into positions. Objects are spawned through an EngineTestContext, changed by the
 * local or world setters, and read back through getters that must agree with each other. No test
 * here steps a frame, so a change has to be visible in the very next read. Refused or out-of-range
 * calls are judged by both their result and the warning they log.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

// Compares each axis with EXPECT, so one failure still reports the other two.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// googletest builds a new fixture for each test, so objects spawned in one test cannot turn up in
// another.
class Transforms : public ::testing::Test {
 protected:
  EngineTestContext ctx;
};

TEST_F(Transforms, ChildPlacementComposesParentTranslationRotationScale) {
  Transform& p = ctx.Spawn("p").GetTransform();
  p.SetLocalPosition({1, 2, 3});
  p.SetLocalRotation(Quaternion::Euler(0, 0, 90));
  p.SetLocalScale({2, 2, 2});
  Transform& c = ctx.Spawn("c", &p).GetTransform();
  c.SetLocalPosition({1, 0, 0});
  ExpectNear(c.Position(), {1, 4, 3});  // +X turned to +Y, doubled
  ExpectNear(c.LossyScale(), {2, 2, 2});
  ExpectNear(p.InverseTransformPoint(c.Position()), {1, 0, 0});
  // A direction is only rotated, a vector is rotated and scaled: +X becomes (0, 1, 0) here and (0,
  // 2, 0) on the next line.
  ExpectNear(p.TransformDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(p.TransformVector({1, 0, 0}), {0, 2, 0});
  ExpectNear(p.InverseTransformVector({0, 2, 0}), {1, 0, 0});
  // A world position has to be undone through the parent: (0, 0, 0) less (1, 2, 3), turned back by
  // 90 degrees and halved, leaves a local position of (-1, 0.5, -1.5).
  c.SetPosition({0, 0, 0});
  ExpectNear(c.Position(), {0, 0, 0});
  c.SetRotation(Quaternion::Identity());
  EXPECT_NEAR(Quaternion::Angle(c.Rotation(), Quaternion::Identity()), 0.0f, 1e-3f);
  ExpectNear(c.LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), c.Position());
}

TEST_F(Transforms, ReparentKeepsWorldOrLocalPlacement) {
  Transform& a = ctx.Spawn("a").GetTransform();
  a.SetLocalPosition({5, 0, 0});
  a.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  Transform& c = ctx.Spawn("c").GetTransform();
  c.SetLocalPosition({1, 1, 1});
  // With true the world placement stays and the local one is recomputed, on attaching as well as
  // on detaching below.
  c.SetParent(&a, true);
  ExpectNear(c.Position(), {1, 1, 1});
  c.SetParent(nullptr, true);
  ExpectNear(c.Position(), {1, 1, 1});
  // With false the local values are kept instead, so the object jumps to wherever (1, 1, 1) lies
  // in the turned parent.
  c.SetParent(&a, false);
  ExpectNear(c.LocalPosition(), {1, 1, 1});
  ExpectNear(c.Position(), a.TransformPoint({1, 1, 1}));
  // A parented object no longer counts among the scene's roots, which RootIndex reports as -1.
  EXPECT_EQ(ctx.Rt().Scene().RootIndex(c.Owner()), -1);
}

TEST_F(Transforms, ReparentUnderOwnDescendantIsRefused) {
  Transform& a = ctx.Spawn("a").GetTransform();
  Transform& b = ctx.Spawn("b", &a).GetTransform();
  LogCapture log;
  // Accepting this would close a loop between the two, and a walk up the parents would never end.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "own descendant"));
}

TEST_F(Transforms, RotateAroundAndLookAt) {
  Transform& t = ctx.Spawn("t").GetTransform();
  t.SetPosition({2, 0, 0});
  // The turn applies to orientation as well as position: (2, 0, 0) swings to (0, 2, 0) and the
  // right axis swings with it.
  t.RotateAround({0, 0, 0}, {0, 0, 1}, 90);
  ExpectNear(t.Position(), {0, 2, 0});
  ExpectNear(t.Right(), {0, 1, 0});
  // The target lies straight along +Z from (0, 2, 0). The roll left by RotateAround must go, so up
  // is +Y again.
  t.LookAt({0, 2, 10});
  ExpectNear(t.Forward(), {0, 0, 1});
  ExpectNear(t.Up(), {0, 1, 0});
  t.LookAt({5, 2, 0});
  ExpectNear(t.Forward(), {1, 0, 0});
}

TEST_F(Transforms, SiblingOrderAndPathLookup) {
  Transform& root = ctx.Spawn("root").GetTransform();
  Transform& a = ctx.Spawn("a", &root).GetTransform();
  Transform& b = ctx.Spawn("b", &root).GetTransform();
  Transform& c = ctx.Spawn("c", &b).GetTransform();
  b.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  EXPECT_EQ(root.Find("b/c"), &c);
  EXPECT_EQ(root.Find("b/x"), nullptr);
  // The runtime's path starts with the root object's name, while Transform::Find above starts
  // below the transform it is called on.
  EXPECT_EQ(ctx.Rt().Find("root/b/c"), &c.Owner());
  LogCapture log;
  EXPECT_EQ(root.GetChild(7), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warn), 1);
}

// Layout of a child rect inside a 200x100 parent rect (pivot centre, so the parent spans
// -100..100 x -50..50).
TEST_F(Transforms, LayoutRectPlacementTable) {
  struct Case {
    const char* name;
    RectTransformData data;
    // Where the child's pivot lands in the parent's space: the anchor point plus the anchored
    // position. For the top-right case that is (100, 50) + (-4, -2) = (96, 48).
    Vector2 localXY;
    // Measured from the child's own pivot. Size is the parent's size times the anchor span, plus
    // the size delta: 200 * 1 - 20 = 180 when stretched with margins. The corner is minus pivot
    // times size.
    Rect rect;
  };
  const Case cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}}, {0, 0}, {-10, -5, 20, 10}},
      {"lower-left anchor, pivot 0", {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}}, {-95, -45}, {0, 0, 20, 10}},
      {"stretch with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, {0, 0}, {-90, -45, 180, 90}},
      {"top-right anchor, pivot 1", {{1, 1}, {1, 1}, {1, 1}, {-4, -2}, {30, 10}}, {96, 48}, {-30, -10, 30, 10}},
      {"stretch width only", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 40}}, {0, 10}, {-100, 0, 200, 40}},
  };
  for (const Case& c : cases) {
    EngineTestContext local;
    Transform& parent = local.Spawn("p").GetTransform();
    // Both anchors coincide, so the size delta alone sets the size to 200x100.
    parent.SetRectData({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    Transform& child = local.Spawn("c", &parent).GetTransform();
    child.SetRectData(c.data);
    EXPECT_NEAR(child.LocalPosition().x, c.localXY.x, 1e-4f) << c.name;
    EXPECT_NEAR(child.LocalPosition().y, c.localXY.y, 1e-4f) << c.name;
    Rect r = child.ComputedRect();
    EXPECT_NEAR(r.x, c.rect.x, 1e-4f) << c.name;
    EXPECT_NEAR(r.y, c.rect.y, 1e-4f) << c.name;
    EXPECT_NEAR(r.width, c.rect.width, 1e-4f) << c.name;
    EXPECT_NEAR(r.height, c.rect.height, 1e-4f) << c.name;
  }
}

TEST_F(Transforms, LayoutFollowsParentResizeAndOffsetsRoundTrip) {
  Transform& parent = ctx.Spawn("p").GetTransform();
  parent.SetRectData({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  Transform& child = ctx.Spawn("c", &parent).GetTransform();
  // Anchored to the lower-right corner: x is 100 - 10 = 90 now, and 200 - 10 = 190 once the parent
  // is 400 wide.
  child.SetRectData({{1, 0}, {1, 0}, {0.5f, 0.5f}, {-10, 10}, {20, 20}});
  EXPECT_NEAR(child.LocalPosition().x, 90, 1e-4f);
  parent.SetSizeDelta({400, 100});
  EXPECT_NEAR(child.LocalPosition().x, 190, 1e-4f) << "children follow their parent's new size";
  // Offsets are the rect's corners relative to its anchors: (-10, 10) minus and plus half of (20,
  // 20).
  Vector2 omin = child.OffsetMin(), omax = child.OffsetMax();
  EXPECT_EQ(omin, Vector2(-20, 0));
  EXPECT_EQ(omax, Vector2(0, 20));
  // Moving the left edge from -20 to -30 with the right edge held at 0 widens the rect to 30.
  child.SetOffsetMin({-30, 0});
  EXPECT_EQ(child.RectData()->sizeDelta, Vector2(30, 20));
  EXPECT_EQ(child.OffsetMax(), omax) << "moving one edge keeps the other";
}

TEST_F(Transforms, SettingAPositionOnALayoutRectSurvivesTheNextLayout) {
  Transform& parent = ctx.Spawn("p").GetTransform();
  parent.SetRectData({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  Transform& child = ctx.Spawn("c", &parent).GetTransform();
  child.SetRectData({{0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {20, 20}});
  // The lower-left anchor is at (-100, -50), so the position has to be stored as (5 + 100, 6 +
  // 50). If only the local position changed, the next layout would put the child back at (-90,
  // -40).
  child.SetPosition({5, 6, 0});
  EXPECT_EQ(child.RectData()->anchoredPosition, Vector2(105, 56)) << "measured from the lower-left anchor";
  parent.SetSizeDelta({200, 100});  // a layout pass
  EXPECT_NEAR(child.Position().x, 5, 1e-4f);
  EXPECT_NEAR(child.Position().y, 6, 1e-4f);
  Transform& other = ctx.Spawn("o").GetTransform();
  other.SetLocalPosition({50, 60, 0});
  child.SetParent(&other, true);
  EXPECT_NEAR(child.Position().x, 5, 1e-4f) << "no parent rect: anchored position is the local position";
  child.ApplyLayout();
  EXPECT_NEAR(child.Position().x, 5, 1e-4f);
}

TEST_F(Transforms, WorldVersionChangesWithAnyAncestor) {
  Transform& a = ctx.Spawn("a").GetTransform();
  Transform& b = ctx.Spawn("b", &a).GetTransform();
  // Only a difference is asked for, not a step size. The child itself is never written to, so the
  // change has to come from its parent.
  uint64_t v = b.WorldVersion();
  a.SetLocalPosition({1, 0, 0});
  EXPECT_NE(b.WorldVersion(), v);
}

}  // namespace
}  // namespace engine::test
