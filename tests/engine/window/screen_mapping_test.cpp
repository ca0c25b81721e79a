/*
 * Checks how ScreenMapping turns window points, with y down from the top, into logical screen
 * pixels with y up from the bottom, letterboxing included.
 */
#include "engine/window/screen_mapping.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenMapping, WindowPointsMapToScreenPixelsFromTheLowerLeft) {
  struct Case {
    const char* name;
    ScreenMapping m;
    Vector2 window;
    Vector2 screen;
  };
  // For the 1000x960 window the scale is 960/1920 = 0.5, so the picture is 540 wide with bars of
  // (1000 - 540) / 2 = 230: x 230 maps to 0 and x 770 to 1080.
  const Case cases[] = {
      {"same size, top-left corner", {1080, 1920, 1080, 1920}, {0, 0}, {0, 1920}},
      {"same size, bottom-left", {1080, 1920, 1080, 1920}, {0, 1920}, {0, 0}},
      {"half size window", {1080, 1920, 540, 960}, {270, 480}, {540, 960}},
      {"wide window letterboxes left and right", {1080, 1920, 1000, 960}, {230, 960}, {0, 0}},
      {"wide window, right edge of the picture", {1080, 1920, 1000, 960}, {770, 0}, {1080, 1920}},
      {"tall window letterboxes above and below", {100, 100, 100, 300}, {50, 100}, {50, 100}},
      {"outside the picture stays outside", {100, 100, 100, 300}, {50, 20}, {50, 180}},
  };
  for (const Case& c : cases) {
    Vector2 s = c.m.WindowToScreen(c.window);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.name;
  }
}

TEST(ScreenMapping, DegenerateSizesGiveZeroNotNaN) {
  ScreenMapping m{1080, 1920, 0, 0};
  EXPECT_EQ(m.WindowToScreen({10, 10}), Vector2::Zero());
}

}  // namespace
}  // namespace engine
