#pragma once
// Where frames go: nowhere (headless without screenshots: no GL at all), an offscreen GL target
// (headless screenshots), or the window. One code path draws all of them.
#include <memory>
#include <string>

namespace engine {
class RenderServer;
class HeadlessGlContext;
class Window;
}  // namespace engine

namespace app {

class FrameOutput {
 public:
  /// Headless: an EGL context with no display; false (with `error`) when GL cannot be had here.
  static std::unique_ptr<FrameOutput> Offscreen(int width, int height, std::string& error);
  /// The window's own context.
  static std::unique_ptr<FrameOutput> ForWindow(engine::Window& window, int width, int height, std::string& error);
  ~FrameOutput();

  /// Draws the current scene (main camera, then canvases) into the offscreen target.
  void Render();
  /// Shows the last frame in the window (no-op offscreen).
  void Present();
  /// Saves the last frame as PNG.
  bool SaveScreenshot(const std::string& file, std::string& error);
  engine::RenderServer& Server() { return *server_; }

 private:
  FrameOutput() = default;
  std::unique_ptr<engine::HeadlessGlContext> headless_;
  engine::Window* window_ = nullptr;
  std::unique_ptr<engine::RenderServer> server_;
};

}  // namespace app
