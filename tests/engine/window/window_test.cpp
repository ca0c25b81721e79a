#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(Window, WithoutAUsableVideoDriverCreationFailsWithAReason) {
  // A machine without any display: SDL cannot start video, and the window says so.
  ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  WindowResult r = Window::Create({.screenWidth = 360, .screenHeight = 640});
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EQ(r.window, nullptr);
  EXPECT_NE(r.error.find("SDL video"), std::string::npos) << r.error;
}

TEST(Window, ScreenSizeMustBePositive) {
  WindowResult r = Window::Create({.screenWidth = 0, .screenHeight = 640});
  EXPECT_EQ(r.window, nullptr);
  EXPECT_NE(r.error.find("must be positive"), std::string::npos);
}

}  // namespace
}  // namespace engine
