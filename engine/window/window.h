#pragma once
// The desktop window: SDL2 with an OpenGL ES 3.0 context (desktop GL 3.3 core where ES is
// missing). The window shows the logical screen letterboxed, scaled down to fit the desktop; the
// renderer draws the logical size and only needs this context current (the app wires the two).
// SDL lives in a plug-in module opened by the first Create, so a headless run never loads it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/window/screen_mapping.h"
#include "engine/window/window_event.h"

namespace engine {

struct WindowDef {
  std::string title = "Prank Pose";
  /// The logical screen in pixels, default 1080x1920 (portrait); the window fits it to the desktop.
  int screenWidth = 1080;
  int screenHeight = 1920;
  /// Share of the usable desktop the window may take, default 0.9.
  float maxDesktopFraction = 0.9f;
  bool resizable = true;
  /// Ask to wait for the display's refresh on swap, default on.
  bool vsync = true;
};

class Window;
namespace detail {
class WindowBackend;
}

class Window {
 public:
  /// The window, or why there is none (no display, no GL, the SDL module missing).
  static Result<std::unique_ptr<Window>> Create(const WindowDef& def);
  /// A window over `backend` (the SDL module's, or a test's stand-in).
  Window(std::unique_ptr<detail::WindowBackend> backend, const WindowDef& def);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Appends the events that arrived since the last call, in order.
  void PollEvents(std::vector<WindowEvent>& out);
  bool MakeCurrent();
  void SwapBuffers();
  int DrawableWidth() const;
  int DrawableHeight() const;
  /// Whether the driver accepted a swap interval of 1 (it may still not wait: see FramePacer).
  bool VsyncGranted() const;
  /// The display's refresh in Hz, 0 when unknown.
  int RefreshRate() const;
  /// E.g. "OpenGL ES 3.0"; which kind of context was made.
  const std::string& ContextKind() const;

 private:
  std::unique_ptr<detail::WindowBackend> backend_;
  ScreenMapping mapping_;
};

}  // namespace engine
