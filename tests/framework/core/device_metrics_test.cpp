/*
 * Checks the free functions that turn screen sizes, densities and OS strings into layout facts.
 * Tables of inputs and expected results go straight into the functions, with no fixture or shared
 * state. Half of the attention goes to unusable input: zero sizes, a missing density, NAN and
 * strings without a level each need a defined, finite answer.
 */
#include "framework/core/device_metrics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace framework {
namespace {

TEST(DeviceMetrics, ScreenShapesByRatioIncludingTheBoundaries) {
  struct Case {
    float width, height;
    bool landscape;
    ScreenShape shape;
  };
  const Case cases[] = {
      {1080, 2340, false, ScreenShape::Galaxy},     // 2.17
      {1080, 1920, false, ScreenShape::Standard},   // 1.777
      {1600, 2560, false, ScreenShape::GalaxyTab},  // 1.6
      {1536, 2048, false, ScreenShape::Ipad},       // 1.333
      {2340, 1080, true, ScreenShape::Galaxy},      // landscape divides the other way
      {1000, 1000, false, ScreenShape::Ipad},       // square
      {0, 1920, false, ScreenShape::None},          // no screen yet: no division by zero
  };
  for (const Case& c : cases) {
    const float ratio = ScreenRatioOf(c.width, c.height, c.landscape);
    // The ratio must be finite before it is classified, so the 0 x 1920 row proves that the guard
    // sits in the division and not just in the classification.
    EXPECT_TRUE(std::isfinite(ratio));
    EXPECT_EQ(ClassifyScreenRatio(ratio), c.shape) << c.width << "x" << c.height << " ratio " << ratio;
  }
  EXPECT_NEAR(ScreenRatioOf(1080, 2340, false), 2.1667f, 1e-3f);
  EXPECT_EQ(ClassifyScreenRatio(1.7f), ScreenShape::Standard);
  EXPECT_EQ(ClassifyScreenRatio(1.9f), ScreenShape::Galaxy);
  EXPECT_EQ(ClassifyScreenRatio(1.45f), ScreenShape::GalaxyTab);
  // nextafter gives the largest float below 1.45, which pins the bound as inclusive: 1.45 is still
  // GalaxyTab, one step less is Ipad.
  EXPECT_EQ(ClassifyScreenRatio(std::nextafter(1.45f, 0.0f)), ScreenShape::Ipad);
  EXPECT_EQ(ClassifyScreenRatio(NAN), ScreenShape::None);
}

TEST(DeviceMetrics, DpAndPixelsConvertByDensityAndNeverBlowUp) {
  // Density 160 is the baseline, so 480 scales by 480 / 160 = 3 and 10 dp become 30 px.
  EXPECT_FLOAT_EQ(DpToPx(10, 480), 30);
  EXPECT_FLOAT_EQ(PxToDp(30, 480), 10);
  EXPECT_FLOAT_EQ(DpToPx(10, 160), 10);
  // A display that reports no density converts at the baseline: finite, unchanged lengths.
  for (float dpi : {0.0f, -1.0f, NAN}) {
    EXPECT_FLOAT_EQ(DpToPx(10, dpi), 10) << dpi;
    EXPECT_FLOAT_EQ(PxToDp(30, dpi), 30) << dpi;
  }
}

TEST(DeviceMetrics, CanvasConversionsScaleByTheSizesAndPassThroughWhenASizeIsZero) {
  EXPECT_FLOAT_EQ(CanvasToScreen(100, 1080, 720), 150);
  EXPECT_FLOAT_EQ(ScreenToCanvas(150, 1080, 720), 100);
  EXPECT_FLOAT_EQ(ReferenceToDevice(100, 1920, 1280), 150);
  // Either size being zero turns the scaling off in both directions, not only the one that would
  // divide by it.
  for (auto [screen, canvas] : {std::pair{0.0f, 720.0f}, {1080.0f, 0.0f}, {0.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(CanvasToScreen(100, screen, canvas), 100);
    EXPECT_FLOAT_EQ(ScreenToCanvas(100, screen, canvas), 100);
    EXPECT_FLOAT_EQ(ReferenceToDevice(100, screen, canvas), 100);
  }
}

TEST(DeviceMetrics, ApiLevelIsTheDigitsAfterApiDashOnly) {
  struct Case {
    const char* os;
    std::optional<int> level;
  };
  // The digits must follow "API-" directly and form a plausible level: 100 passes, while 0, five
  // digits and "x28" give nullopt.
  const Case cases[] = {
      {"Android OS 9 / API-28 (PPR1.180610.011)", 28},
      {"Android OS 10 / API-29 (QP1A.190711.020)", 29},
      {"Android OS 14 / API-34", 34},
      {"Android OS 99 / API-100 (future)", 100},
      {"Linux 6.1.0-18-amd64 x86_64", std::nullopt},  // a "-" that is no API level
      {"Android OS 9", std::nullopt},                  // no "-": not the first two characters
      {"12 and more", std::nullopt},
      {"API-", std::nullopt},
      {"API-x28", std::nullopt},
      {"API-0", std::nullopt},
      {"API-99999", std::nullopt},  // too many digits to be a level
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseApiLevel(c.os), c.level) << c.os;
}

}  // namespace
}  // namespace framework
