#include "engine/ui/canvas_scaler_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ScreenMatchScaleFactor, BlendsWidthAndHeightInLogSpace) {
  const Vector2 reference{1080, 1920};
  const struct {
    Vector2 screen;
    float match, expected;
  } table[] = {
      {{1080, 1920}, 0.0f, 1.0f},  {{1080, 1920}, 0.5f, 1.0f},  {{1080, 1920}, 1.0f, 1.0f},
      {{540, 960}, 0.0f, 0.5f},    {{540, 960}, 0.5f, 0.5f},    {{540, 960}, 1.0f, 0.5f},
      {{1080, 2220}, 0.0f, 1.0f},  {{1080, 2220}, 1.0f, 2220.0f / 1920}, {{1080, 2220}, 0.5f, std::sqrt(2220.0f / 1920)},
      {{1536, 2048}, 0.0f, 1536.0f / 1080}, {{1536, 2048}, 1.0f, 2048.0f / 1920},
      {{1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
      {{2160, 960}, 0.5f, 1.0f},  // twice as wide, half as high
      {{1080, 1920}, 7.0f, 1.0f},  // match is clamped
      {{0, 1920}, 0.5f, 1.0f},     // a zero screen falls back to no scaling
  };
  for (const auto& c : table)
    EXPECT_NEAR(ScreenMatchScaleFactor(c.screen, reference, c.match), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(ScreenExpandScaleFactor, ExpandHoldsTheWholeLayoutAndShrinkCoversTheScreen) {
  const Vector2 reference{1080, 1920};
  const struct {
    Vector2 screen;
    float expand, shrink;
  } table[] = {
      {{1080, 1920}, 1.0f, 1.0f},
      {{1080, 2340}, 1.0f, 2340.0f / 1920},                 // a tall phone: the width decides
      {{1536, 2048}, 2048.0f / 1920, 1536.0f / 1080},       // a 4:3 tablet: the height decides
      {{1920, 1080}, 1080.0f / 1920, 1920.0f / 1080},       // landscape: the whole height fits
      {{0, 1920}, 1.0f, 1.0f},
  };
  for (const auto& c : table) {
    EXPECT_NEAR(ScreenExpandScaleFactor(c.screen, reference, false), c.expand, 1e-5f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(ScreenExpandScaleFactor(c.screen, reference, true), c.shrink, 1e-5f) << c.screen.x << "x" << c.screen.y;
    // Expanded, the canvas holds the reference in both directions; shrunk, it is held by it.
    const Vector2 expanded = CanvasSizeFor(c.screen, ScreenExpandScaleFactor(c.screen, reference, false));
    const Vector2 shrunk = CanvasSizeFor(c.screen, ScreenExpandScaleFactor(c.screen, reference, true));
    if (c.screen.x > 0) {
      EXPECT_TRUE(expanded.x >= reference.x - 0.01f && expanded.y >= reference.y - 0.01f) << c.screen.x;
      EXPECT_TRUE(shrunk.x <= reference.x + 0.01f && shrunk.y <= reference.y + 0.01f) << c.screen.x;
    }
  }
}

TEST(CanvasSizeFor, DividesTheScreenByTheScale) {
  EXPECT_EQ(CanvasSizeFor({1080, 2220}, 0.5f), Vector2(2160, 4440));
  EXPECT_EQ(CanvasSizeFor({1080, 2220}, 0.0f), Vector2(1080, 2220));
}

}  // namespace
}  // namespace engine
