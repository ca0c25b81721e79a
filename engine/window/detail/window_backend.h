#pragma once
// What engine/window asks of the desktop window's implementation, which lives in the plug-in
// module prankpose_window_sdl.so: SDL2 maps about 35 shared libraries (X11, Wayland, DRM, the
// sound servers) that a headless run never calls. Pointer events come out in window points; the
// Window maps them onto the logical screen.
#include <string>
#include <vector>

#include "engine/window/window.h"
#include "engine/window/window_event.h"

namespace engine::detail {

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  /// Appends the events that arrived since the last call; pointers in window points, a resize
  /// with the new window size in points.
  virtual void PollEvents(std::vector<WindowEvent>& out) = 0;
  virtual bool MakeCurrent() = 0;
  virtual void SwapBuffers() = 0;
  /// Size of the GL drawable in pixels (on a high-density display more than the points).
  virtual void DrawableSize(int& width, int& height) const = 0;
  /// Size of the window in points.
  virtual void WindowSize(int& width, int& height) const = 0;
  virtual bool VsyncGranted() const = 0;
  virtual int RefreshRate() const = 0;
  /// E.g. "OpenGL ES 3.0".
  virtual const std::string& ContextKind() const = 0;
};

/// The module's factory, `WindowBackend* (std::string* error, const WindowDef* def)`: a window
/// with a GL context for `def`, or null with `error` set.
inline constexpr const char* kCreateWindowBackendSymbol = "prankpose_create_window_backend";
inline constexpr const char* kWindowPluginName = "prankpose_window_sdl.so";

}  // namespace engine::detail
