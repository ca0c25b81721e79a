#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/window/detail/window_backend.h"
#include "tests/support/browser_skip.h"

namespace engine {
namespace {

TEST(Window, WithoutAUsableVideoDriverCreationFailsWithAReason) {
  SKIP_IN_BROWSER_BUILD("SDL's video drivers are the desktop window's");
  // A machine without any display: SDL cannot start video, and the window says so.
  ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  const Result<std::unique_ptr<Window>> r = Window::Create({.screenWidth = 360, .screenHeight = 640});
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_TRUE(r.HasError());
  EXPECT_NE(r.GetError().find("SDL video"), std::string::npos) << r.GetError();
}

TEST(Window, ScreenSizeMustBePositive) {
  const Result<std::unique_ptr<Window>> r = Window::Create({.screenWidth = 0, .screenHeight = 640});
  ASSERT_TRUE(r.HasError());
  EXPECT_NE(r.GetError().find("must be positive"), std::string::npos);
}

/// Hands out the events a test queues, in window points, from a window of a chosen size.
class ScriptedBackend final : public detail::WindowBackend {
 public:
  std::vector<WindowEvent> queued;
  int windowWidth = 540, windowHeight = 960;
  int drawableWidth = 1080, drawableHeight = 1920;

  void PollEvents(std::vector<WindowEvent>& out) override {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
  }
  bool MakeCurrent() override { return true; }
  void SwapBuffers() override {}
  void DrawableSize(int& width, int& height) const override {
    width = drawableWidth;
    height = drawableHeight;
  }
  void WindowSize(int& width, int& height) const override {
    width = windowWidth;
    height = windowHeight;
  }
  bool VsyncGranted() const override { return false; }
  int RefreshRate() const override { return 0; }
  const std::string& ContextKind() const override { return kind; }
  std::string kind = "scripted";
};

TEST(Window, PointersLandOnTheLogicalScreenAndFollowAResize) {
  auto owned = std::make_unique<ScriptedBackend>();
  ScriptedBackend& backend = *owned;
  Window window(std::move(owned), {.screenWidth = 1080, .screenHeight = 1920});
  std::vector<WindowEvent> events{{WindowEventType::BackDown}};  // earlier events stay as they are
  // The window is half the screen's size: a quarter down its height is three quarters up the screen.
  backend.queued = {{WindowEventType::PointerDown, {270, 240}}, {WindowEventType::FocusLost, {7, 7}}};
  window.PollEvents(events);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].position, (Vector2{0, 0}));
  EXPECT_EQ(events[1].position, (Vector2{540, 1440}));
  EXPECT_EQ(events[2].position, (Vector2{7, 7}));

  // Resized to the screen's own size (and twice the pixels on a dense display): the event
  // carries the drawable size, and pointers map one to one.
  backend.drawableWidth = 2160;
  backend.drawableHeight = 3840;
  backend.queued = {{WindowEventType::Resized, {1080, 1920}}, {WindowEventType::PointerMove, {540, 480}}};
  events.clear();
  window.PollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].position, (Vector2{2160, 3840}));
  EXPECT_EQ(events[1].position, (Vector2{540, 1440}));
}

}  // namespace
}  // namespace engine
