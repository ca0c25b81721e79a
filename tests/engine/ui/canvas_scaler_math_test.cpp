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

TEST(CanvasSizeFor, DividesTheScreenByTheScale) {
  EXPECT_EQ(CanvasSizeFor({1080, 2220}, 0.5f), Vector2(2160, 4440));
  EXPECT_EQ(CanvasSizeFor({1080, 2220}, 0.0f), Vector2(1080, 2220));
}

}  // namespace
}  // namespace engine
