/*
 * Checks how a camera maps between world and screen, and which camera and screen are in use when
 * several runs exist. The static calls on Camera and Screen answer for the current run, while a
 * camera's own methods read the screen of the run it belongs to. Tests that ask for the main
 * camera tag its object first, since that is how it is found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

class Cameras : public ::testing::TestWithParam<bool> {
 protected:
  EngineTestContext ctx;
};

TEST_P(Cameras, WorldScreenRayRoundTrips) {
  GameObject& o = ctx.Spawn("cam");
  o.SetTag("MainCamera");
  Camera* cam = o.AddComponent<Camera>();
  // False gives the perspective case and true the orthographic one.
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
    // Projects the point onto the ray, which gives the point back only if the direction has unit
    // length and the ray really passes through it.
    Vector3 along = ray.direction * Vector3::Dot(toPoint, ray.direction);
    EXPECT_NEAR(Vector3::Distance(along, toPoint), 0.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrtho, Cameras, ::testing::Values(false, true));

TEST(Camera, ScreenCentreIsStraightAheadAndYGrowsUp) {
  EngineTestContext ctx;
  GameObject& o = ctx.Spawn("cam");
  o.SetTag("MainCamera");
  Camera* cam = o.AddComponent<Camera>();
  o.GetTransform().SetPosition({0, 0, -10});
  Vector3 c = cam->WorldToScreenPoint({0, 0, 0});
  // The default screen is 1080 wide, so its centre is at x = 540. The z value is the distance in
  // front of the camera: from -10 to 0 is 10.
  EXPECT_NEAR(c.x, 540, 1e-3f);
  EXPECT_NEAR(c.y, 960, 1e-3f);
  EXPECT_NEAR(c.z, 10, 1e-4f);
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 960);
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 540) << "+X is to the right for a camera looking along +Z";
  o.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, EachRunHasItsOwnScreenAndMainCamera) {
  // Held by pointer so that the run can be ended midway through the test, to see what remains
  // without any run.
  auto first = std::make_unique<Runtime>(RuntimeSettings{.screen = {.width = 800, .height = 600, .dpi = 160}});
  GameObject& a = first->CreateObject("a");
  a.SetTag("MainCamera");
  Camera* camA = a.AddComponent<Camera>();
  {
    Runtime second;  // the current run from here to its end
    GameObject& b = second.CreateObject("b");
    b.SetTag("MainCamera");
    Camera* camB = b.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camB);
    EXPECT_EQ(Camera::MainOf(*first), camA) << "a run's cameras are its own";
    EXPECT_EQ(Screen::Width(), 1080) << "the current run's screen";
    EXPECT_EQ(camA->PixelRect().width, 800.0f) << "a camera reads its own run's screen";
    EXPECT_EQ(camB->PixelRect().width, 1080.0f);
  }
  // With the second run gone, the first is current again, and the static calls return to its
  // camera and its 600-high screen.
  EXPECT_EQ(Camera::Main(), camA);
  EXPECT_EQ(Screen::Height(), 600);
  Screen::Set(640, 480, 0);
  EXPECT_EQ(first->Screen().width, 640);
  EXPECT_EQ(first->Screen().dpi, 160.0f) << "a dpi of 0 keeps the one there";
  first.reset();
  EXPECT_EQ(Camera::Main(), nullptr);
  // Must exist before the next call, whose warning it has to catch.
  LogCapture log;
  Screen::Set(10, 10, 100);
  EXPECT_EQ(Screen::Width(), 1080) << "without a run: the defaults";
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "Screen::Set"));
}

}  // namespace
}  // namespace engine::test
