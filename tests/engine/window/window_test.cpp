#include "engine/window/window.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Tests run with SDL's dummy video driver, which has no GL: creation must fail with a reason.
TEST(Window, WithoutAGlCapableDisplayCreationFailsWithAReason) {
  WindowResult r = Window::Create({.screenWidth = 360, .screenHeight = 640});
  EXPECT_EQ(r.window, nullptr);
  EXPECT_NE(r.error.find("GL"), std::string::npos) << r.error;
}

TEST(Window, ScreenSizeMustBePositive) {
  WindowResult r = Window::Create({.screenWidth = 0, .screenHeight = 640});
  EXPECT_EQ(r.window, nullptr);
  EXPECT_NE(r.error.find("must be positive"), std::string::npos);
}

}  // namespace
}  // namespace engine
