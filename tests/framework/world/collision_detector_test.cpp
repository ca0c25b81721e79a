// The collision detector's probe volumes (box and sphere, offset, scaled, rotated), its events and
// result cap, its point-in-box tests and its scene data; the raycaster's casts and normals.
#include "framework/world/collision_detector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/math/quaternion.h"
#include "framework/world/raycaster.h"
#include "tests/framework/world/world_fixture.h"

namespace framework::test {
namespace {

using engine::Vector3;

// The listeners of all detectors made here write to the one found list, so a test that wakes
// several at once would see their reports mixed.
class DetectorTest : public WorldScene {
 protected:
  /// A detector on layer Default's colliders, recording what it reports each frame.
  CollisionDetector& Detector(CollisionDetectorShape shape, Vector3 at = {}) {
    // Handed back before Wake, so the caller can still set the fields that are read at that point,
    // such as the result capacity.
    CollisionDetector& d = Add<CollisionDetector>("Detector", at);
    d.shape = shape;
    // A mask has one bit per layer, so the layer number is shifted into place and not assigned
    // directly.
    d.layerMask.value = 1u << engine::Layers::kDefault;
    // Records names and not pointers, so the list stays readable after the objects are destroyed.
    d.OnDetectCollision.AddListener([this](engine::GameObject* o) { found.push_back(o->Name()); });
    d.OnDetectNothing.AddListener([this] { found.push_back("nothing"); });
    return d;
  }
  // Runs exactly one frame on an empty list, so the result shows that frame's events alone: one
  // name per reported collider, or a single "nothing".
  std::vector<std::string> Probe() {
    found.clear();
    Step();
    return found;
  }
  std::vector<std::string> found;
};

TEST_F(DetectorTest, ProbeVolumesFollowShapeOffsetScaleAndRotation) {
  struct Case {
    const char* what;
    CollisionDetectorShape shape;
    Vector3 size;
    float radius;
    Vector3 offset, scale, euler;
    Vector3 ballAt;  // a ball of radius 0.1
    bool found;
  };
  using S = CollisionDetectorShape;
  // The ball's 0.1 radius makes the near misses. A box of size 2 ends at x 1: a ball at 1.05
  // starts at 0.95 and touches, one at 1.2 starts at 1.1 and does not. Offsets follow the
  // transform: 1 at scale 3 lands at x 3, and a 90 degree turn about y takes (1, 0, 0) to (0, 0,
  // -1). The sphere's radius is not stretched by y scale 3, so a ball starting at y 1.4 stays
  // outside radius 1.
  const Case cases[] = {
      {"point box finds what covers its centre", S::Box, {0, 0, 0}, 0, {}, {1, 1, 1}, {}, {0.05f, 0, 0}, true},
      {"point box misses a ball beside it", S::Box, {0, 0, 0}, 0, {}, {1, 1, 1}, {}, {0.3f, 0, 0}, false},
      {"box half extents are half its size", S::Box, {2, 2, 2}, 0, {}, {1, 1, 1}, {}, {1.05f, 0, 0}, true},
      {"box stops at its face", S::Box, {2, 2, 2}, 0, {}, {1, 1, 1}, {}, {1.2f, 0, 0}, false},
      {"box size scales with the object", S::Box, {2, 2, 2}, 0, {}, {2, 1, 1}, {}, {2.05f, 0, 0}, true},
      {"a mirrored box probes the same volume", S::Box, {2, 2, 2}, 0, {}, {-2, 1, 1}, {}, {2.05f, 0, 0}, true},
      {"box offset is local: scaled", S::Box, {1, 1, 1}, 0, {1, 0, 0}, {3, 1, 1}, {}, {3, 0, 0}, true},
      {"box offset is local: rotated", S::Box, {1, 1, 1}, 0, {1, 0, 0}, {1, 1, 1}, {0, 90, 0}, {0, 0, -1}, true},
      {"box turns with the object", S::Box, {4, 0.2f, 0.2f}, 0, {}, {1, 1, 1}, {0, 0, 90}, {0, 1.8f, 0}, true},
      {"unturned long box misses above", S::Box, {4, 0.2f, 0.2f}, 0, {}, {1, 1, 1}, {}, {0, 1.8f, 0}, false},
      {"sphere radius", S::Sphere, {}, 1, {}, {1, 1, 1}, {}, {1.05f, 0, 0}, true},
      {"sphere misses past its radius", S::Sphere, {}, 1, {}, {1, 1, 1}, {}, {1.2f, 0, 0}, false},
      {"sphere radius doubles with x scale 2", S::Sphere, {}, 1, {}, {2, 1, 1}, {}, {2.05f, 0, 0}, true},
      {"sphere ignores the y scale", S::Sphere, {}, 1, {}, {1, 3, 1}, {}, {0, 1.5f, 0}, false},
      {"sphere centre takes the offset", S::Sphere, {}, 0.5f, {0, 2, 0}, {1, 1, 1}, {}, {0, 2.5f, 0}, true},
      {"another shape value finds nothing", static_cast<S>(7), {2, 2, 2}, 2, {}, {1, 1, 1}, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& ball = Ball("Ball", c.ballAt, 0.1f, false);
    CollisionDetector& d = Detector(c.shape);
    d.size = c.size;
    d.radius = c.radius;
    d.centerOffset = c.offset;
    d.GetTransform().SetLocalScale(c.scale);
    d.GetTransform().SetRotation(engine::Quaternion::Euler(c.euler));
    // Comes after the fields and the transform are set, so the first probe already uses them.
    Wake(d);
    EXPECT_EQ(Probe(), c.found ? std::vector<std::string>{"Ball"} : std::vector<std::string>{"nothing"});
    EXPECT_EQ(d.detectPlayer, c.found);
    EXPECT_EQ(d.DetectedCollision(), c.found);
    // Both objects go and a frame passes before the next row; a ball left behind could be found by
    // the next detector.
    ctx.Rt().Destroy(&d.Owner());
    ctx.Rt().Destroy(&ball);
    Step();
  }
}

TEST_F(DetectorTest, ReportsEachColliderUpToItsCapacityAndOnlyLayersInItsMask) {
  Ball("A", {0.1f, 0, 0}, 0.2f, false);
  Ball("B", {-0.1f, 0, 0}, 0.2f, false);
  Ball("C", {0, 0.1f, 0}, 0.2f, false);
  // Overlaps the probe just as the other three do, so it stays out because of the mask and not
  // because of distance.
  Ball("Ground", {0, -0.1f, 0}, 0.2f, false).SetLayer(engine::Layers::kGround);
  CollisionDetector& d = Detector(CollisionDetectorShape::Sphere);
  d.radius = 0.5f;
  // Three balls qualify for two places. Which two are reported is left open; the test checks the
  // count and that neither is the ground ball.
  d.resultLength = 2;
  Wake(d);
  const std::vector<std::string> first = Probe();
  EXPECT_EQ(first.size(), 2u);
  for (const std::string& name : first) EXPECT_NE(name, "Ground");
  EXPECT_EQ(d.CollisionResults().size(), 2u);
  EXPECT_TRUE(d.detectPlayer);

  d.resultLength = 5;  // the array was made at wake
  EXPECT_EQ(Probe().size(), 2u);

  d.Clear();
  EXPECT_FALSE(d.DetectedCollision());
  for (const auto& entry : d.CollisionResults()) EXPECT_EQ(entry.Get(), nullptr);

  // Well away from the balls, so the next probe must report "nothing" and reset detectPlayer as
  // well.
  d.GetTransform().SetPosition({10, 0, 0});
  EXPECT_EQ(Probe(), std::vector<std::string>{"nothing"});
  EXPECT_FALSE(d.detectPlayer);
}

TEST_F(DetectorTest, BothShapesFindOnlyTheLayersOfTheirMask) {
  Ball("OnGround", {0.1f, 0, 0}, 0.2f, false).SetLayer(engine::Layers::kGround);
  for (CollisionDetectorShape shape : {CollisionDetectorShape::Box, CollisionDetectorShape::Sphere}) {
    SCOPED_TRACE(shape == CollisionDetectorShape::Box ? "box" : "sphere");
    CollisionDetector& d = Detector(shape);
    // Size and radius are both set, so whichever shape is in use reaches the ball at x 0.1.
    d.size = {1, 1, 1};
    d.radius = 0.5f;
    d.resultLength = 4;
    Wake(d);
    EXPECT_EQ(Probe(), std::vector<std::string>{"nothing"}) << "Default only: the Ground ball is not seen";
    // Changed after waking and effective on the next probe, unlike the capacity, which is fixed at
    // wake.
    d.layerMask.value = 1u << engine::Layers::kGround;
    EXPECT_EQ(Probe(), std::vector<std::string>{"OnGround"});
    ctx.Rt().Destroy(&d.Owner());
    Step();
  }
}

TEST_F(DetectorTest, ListenerCountAddsSceneDataAndCodeListeners) {
  CollisionDetector& d = Detector(CollisionDetectorShape::Box);
  CollisionDetector& other = Add<CollisionDetector>("Other");
  EXPECT_EQ(CollisionDetector::GetListenerNumber(d.OnDetectCollision), 1);
  // Binds a target object and a method found by name, the form in which scene data stores a
  // listener. With the fixture's own listener and the empty one below, the count is 1 + 1 + 1 = 3.
  d.OnDetectNothing.AddDataListener(other, *other.Type().FindMethod("Clear"));
  d.OnDetectNothing.AddListener([] {});
  EXPECT_EQ(CollisionDetector::GetListenerNumber(d.OnDetectNothing), 3);
  EXPECT_EQ(CollisionDetector::GetListenerNumber(other.OnDetectNothing), 0);
}

TEST_F(DetectorTest, PointInsideTestsTheirBoundsAndAxes) {
  // The two tests place the box differently. CheckInsideDetector adds the offset as it is: centre
  // 10 + 1 = 11. PointInOABB scales it with the object: centre 10 + 1 * 2 = 12. The half width is
  // 2 * 2 / 2 = 2 in both, which gives 9 to 13 and 10 to 14.
  CollisionDetector& d = Detector(CollisionDetectorShape::Box, {10, 0, 0});
  d.size = {2, 4, 6};
  d.centerOffset = {1, 0, 0};
  d.GetTransform().SetLocalScale({2, 1, 1});
  Wake(d);
  struct Case {
    Vector3 p;
    bool x, y, z;
    bool inside;    // CheckInsideDetector: x 9..13 (offset added unscaled), y -2..2, z -3..3
    bool inOwnBox;  // PointInOABB in the detector's space: x 10..14 (offset scaled with it)
  };
  const Case cases[] = {
      {{11, 0, 0}, true, true, true, true, true},
      {{13, 2, 3}, true, true, true, true, true},  // on faces: bounds count as inside for both
      {{14, 2, 3}, true, true, true, false, true},
      {{9, 0, 0}, true, true, true, true, false},
      {{13.01f, 0, 0}, true, true, true, false, true},
      {{11, 0, 3.01f}, true, true, true, false, false},
      {{500, 1, -500}, false, true, false, true, true},  // only y checked: any x and z
      {{11, 2.01f, 0}, false, true, false, false, false},
      {{-99, 99, 99}, false, false, false, true, true},  // no axis checked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << "," << c.p.z);
    // The flags choose the axes to compare, and an axis left out cannot reject a point. With all
    // three off, any point counts as inside.
    EXPECT_EQ(d.CheckInsideDetector(c.p, c.x, c.y, c.z), c.inside);
    EXPECT_EQ(d.PointInOABB(c.p, c.x, c.y, c.z), c.inOwnBox);
  }
}

TEST_F(DetectorTest, PointInABoxColliderExcludesItsFaces) {
  engine::GameObject& o = Box("Crate", {0, 0, 0}, {1, 1, 1}, false);
  auto& box = *o.GetComponent<engine::BoxCollider>();
  // The centre is raised by 1, so the box spans y 0.5 to 1.5. After scaling and turning it spans z
  // -1 to 1 and x -0.5 to 0.5.
  box.SetCenter({0, 1, 0});
  o.GetTransform().SetLocalScale({2, 1, 1});
  o.GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  struct Case {
    Vector3 p;
    bool inside;
  };
  // Turned a quarter about y: the box's x (2 wide after scaling) lies along world z.
  const Case cases[] = {
      {{0, 1, 0}, true},     {{0, 1, 0.9f}, true},   {{0, 1, 1.0f}, false}, {{0.45f, 1, 0}, true},
      {{0.5f, 1, 0}, false}, {{0.9f, 1, 0}, false},  {{0, 1.5f, 0}, false}, {{0, 0.51f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << "," << c.p.z);
    // Points exactly on a face are outside here, as with z 1.0, x 0.5 and y 1.5, while the
    // detector's own box counts its faces as inside.
    EXPECT_EQ(CollisionDetector::PointInOABB(c.p, box), c.inside);
  }
}

TEST_F(DetectorTest, CapacitiesBelowOneFromSceneDataBecomeOne) {
  // Zero and a negative number: neither can size an array that is to hold a hit.
  for (int given : {0, -3}) {
    SCOPED_TRACE(given);
    Ball("Target", {}, 0.5f, false);
    CollisionDetector& d = Detector(CollisionDetectorShape::Sphere);
    d.radius = 1;
    d.resultLength = given;
    // The direction is left at its default. The ray starts 2 above the target and still has to hit
    // it, so that default must point down.
    Raycaster& r = Add<Raycaster>("Ray", {0, 2, 0});
    r.resultSize = given;
    r.length = 5;
    r.mask.value = ~0u;
    // Waking raises the capacity to 1 and sizes the result array, which is why the checks on both
    // come after it.
    Wake(d);
    Wake(r);
    EXPECT_EQ(d.resultLength, 1);
    EXPECT_EQ(d.CollisionResults().size(), 1u);
    EXPECT_EQ(Probe(), std::vector<std::string>{"Target"});
    EXPECT_EQ(r.Results().size(), 1u);
    EXPECT_TRUE(r.Cast());
    // Clears the scene for the second value, so its single-entry arrays cannot pick up a target
    // from the first round.
    ctx.Rt().DestroyAllExceptPersistent();
    Step();
  }
}

class RaycasterTest : public WorldScene {
 protected:
  // Wakes the ray once all its fields are set. Tests change the direction and length later through
  // the setters, but the capacity has to be given here.
  Raycaster& Ray(Vector3 at, Vector3 direction, float length, int size = 5) {
    Raycaster& r = Add<Raycaster>("Ray", at);
    r.direction = direction;
    r.length = length;
    r.resultSize = size;
    r.mask.value = 1u << engine::Layers::kDefault;
    Wake(r);
    return r;
  }
};

TEST_F(RaycasterTest, KeepsOnlyTheLastCastsHitsNearestFirst) {
  Box("Near", {2, 0, 0}, {1, 1, 1}, false);
  Box("Far", {5, 0, 0}, {1, 1, 1}, false);
  // Set slightly to the left so that the upward ray at x 0 meets the lower right face and not the
  // bottom corner at x -0.2. That face's normal is about (0.7071, -0.7071, 0).
  engine::GameObject& tilted = Box("Tilted", {-0.2f, 5, 0}, {1, 1, 1}, false);
  tilted.GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 45));
  Box("Ground", {0, -3, 0}, {1, 1, 1}, false).SetLayer(engine::Layers::kGround);
  Step();

  Raycaster& r = Ray({}, {1, 0, 0}, 10);
  ASSERT_TRUE(r.Cast());
  ASSERT_EQ(r.HitCount(), 2);
  EXPECT_EQ(r.Results()[0].collider->Name(), "Near");
  // The box centred at 2 is 1 wide, so its near face is at 1.5. GetNormal() gives the normal of
  // this nearest hit, pointing back at the ray.
  EXPECT_NEAR(r.Results()[0].point.x, 1.5f, 1e-3f);
  EXPECT_EQ(r.Results()[1].collider->Name(), "Far");
  EXPECT_NEAR(r.GetNormal().x, -1.0f, 1e-3f);

  // A shorter cast that reaches nothing forgets the earlier hits.
  r.SetLength(1);
  EXPECT_FALSE(r.Cast());
  EXPECT_EQ(r.HitCount(), 0);
  // With no hit the normal falls back to straight up, so callers get a usable direction.
  EXPECT_EQ(r.GetNormal(), Vector3::Up());
  // Goes through the whole array and not just the first HitCount() entries, since leftovers past
  // the count would keep old colliders.
  for (const RaycasterHit& h : r.Results()) EXPECT_EQ(h.collider.Get(), nullptr);

  // Up onto the tilted box: its normal, not a stale one from the first cast's list.
  r.SetDirection({0, 1, 0});
  r.SetLength(10);
  ASSERT_TRUE(r.Cast());
  EXPECT_EQ(r.HitCount(), 1);
  EXPECT_NEAR(r.GetNormal().y, -0.7071f, 1e-3f);

  // Down: the ground layer is not in the mask.
  r.SetDirection({0, -1, 0});
  // The ground box's top is at y -2.5, well within the length of 10, so the mask alone keeps it
  // out.
  EXPECT_FALSE(r.Cast());
}

TEST_F(RaycasterTest, AHitAtTheWorldOriginCountsLikeAnyOther) {
  // Centred at 0.5 and 1 wide, so its face is at x 0 and the hit point is the world origin. That
  // equals a zeroed point, so a hit must not be taken for an empty entry because of its position.
  Box("Wall", {0.5f, 0, 0}, {1, 1, 1}, false);
  Step();
  Raycaster& r = Ray({-1, 0, 0}, {1, 0, 0}, 5);
  ASSERT_TRUE(r.Cast());
  EXPECT_NEAR(r.Results()[0].point.Magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR(r.GetNormal().x, -1.0f, 1e-3f);
}

TEST_F(RaycasterTest, AFullArrayKeepsTheNearestAndAZeroDirectionCastsNothing) {
  Box("Near", {2, 0, 0}, {1, 1, 1}, false);
  Box("Far", {5, 0, 0}, {1, 1, 1}, false);
  Step();
  // Room for one hit with two boxes in the way: the nearer must be kept, whatever order they are
  // found in.
  Raycaster& r = Ray({}, {1, 0, 0}, 10, 1);
  ASSERT_TRUE(r.Cast());
  EXPECT_EQ(r.HitCount(), 1);
  EXPECT_EQ(r.Results()[0].collider->Name(), "Near");

  // Neither vector can be normalised into a direction. NaN is tried separately because comparisons
  // such as "length less than a limit" are false for it. Both casts must also drop the hit left by
  // the successful one above.
  for (Vector3 d : {Vector3{}, Vector3{std::nanf(""), 0, 0}}) {
    r.SetDirection(d);
    EXPECT_FALSE(r.Cast());
    EXPECT_EQ(r.HitCount(), 0);
    EXPECT_EQ(r.GetNormal(), Vector3::Up());
  }
}

}  // namespace
}  // namespace framework::test
