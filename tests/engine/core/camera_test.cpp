#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

class Cameras : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { Screen::Set(1080, 1920, 420); }
  EngineTestContext ctx;
};

TEST_P(Cameras, WorldScreenRayRoundTrips) {
  GameObject& o = ctx.Spawn("cam");
  o.SetTag("MainCamera");
  Camera* cam = o.AddComponent<Camera>();
  cam->orthographic = GetParam();
  o.GetTransform().SetPosition({1, 2, -10});
  o.GetTransform().SetRotation(Quaternion::Euler(10, -5, 0));
  ASSERT_EQ(Camera::Main(), cam);
  const Vector3 points[] = {{0, 0, 0}, {1.5f, 3, 2}, {-2, -1, -4}};
  for (Vector3 p : points) {
    Vector3 s = cam->WorldToScreenPoint(p);
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(Vector3::Distance(back, p), 0.0f, 1e-3f);
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    // The point lies on the ray through its own screen position.
    Vector3 toPoint = p - ray.origin;
    Vector3 along = ray.direction * Vector3::Dot(toPoint, ray.direction);
    EXPECT_NEAR(Vector3::Distance(along, toPoint), 0.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrtho, Cameras, ::testing::Values(false, true));

TEST(Camera, ScreenCentreIsStraightAheadAndYGrowsUp) {
  Screen::Set(1080, 1920, 420);
  EngineTestContext ctx;
  GameObject& o = ctx.Spawn("cam");
  o.SetTag("MainCamera");
  Camera* cam = o.AddComponent<Camera>();
  o.GetTransform().SetPosition({0, 0, -10});
  Vector3 c = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(c.x, 540, 1e-3f);
  EXPECT_NEAR(c.y, 960, 1e-3f);
  EXPECT_NEAR(c.z, 10, 1e-4f);
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 960);
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 540) << "+X is to the right for a camera looking along +Z";
  o.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine::test
