/*
 * Wraps a backend chosen at build time (HTML5 under Emscripten, a plug-in module elsewhere) and
 * forwards context, swap and query calls to it. What it adds is coordinates: the constructor takes
 * the screen size from the definition and the window size from the backend, and PollEvents keeps
 * the window size current from Resized events. Pointer events therefore reach the caller in
 * logical screen pixels.
 */
#include "engine/window/window.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/plugin_module.h"
#include "engine/window/detail/window_backend.h"
#if defined(__EMSCRIPTEN__)
#include "engine/window/html5/html5_window_backend.h"
#endif

namespace engine {

Result<std::unique_ptr<Window>> Window::Create(const WindowDef& def) {
  if (def.screenWidth <= 0 || def.screenHeight <= 0)
    return Fail("screen size {}x{} must be positive", def.screenWidth, def.screenHeight);
#if defined(__EMSCRIPTEN__)
  Result<std::unique_ptr<detail::WindowBackend>> backend = detail::CreateHtml5WindowBackend(def);
#else
  Result<std::unique_ptr<detail::WindowBackend>> backend = MakeFromPlugin<detail::WindowBackend>(
      detail::kWindowPluginName, PRANKPOSE_WINDOW_PLUGIN, detail::kCreateWindowBackendSymbol, &def);
#endif
  // Stops before the Window constructor, which calls the backend at once for its size.
  if (backend.HasError()) return backend.GetFailure();
  auto window = std::make_unique<Window>(std::move(backend).Get(), def);
  Log::Info("Window {}x{} for a {}x{} screen, {}, vsync {}, {} Hz", window->mapping_.windowWidth,
            window->mapping_.windowHeight, def.screenWidth, def.screenHeight, window->ContextKind(),
            window->VsyncGranted() ? "on" : "off", window->RefreshRate());
  return window;
}

Window::Window(std::unique_ptr<detail::WindowBackend> backend, const WindowDef& def) : backend_(std::move(backend)) {
  mapping_.screenWidth = def.screenWidth;
  mapping_.screenHeight = def.screenHeight;
  backend_->WindowSize(mapping_.windowWidth, mapping_.windowHeight);
}

Window::~Window() = default;

void Window::PollEvents(std::vector<WindowEvent>& out) {
  // Events already in the vector are left alone: a caller that keeps them between calls would
  // otherwise have their positions converted twice.
  const size_t first = out.size();
  backend_->PollEvents(out);
  for (size_t i = first; i < out.size(); ++i) {
    WindowEvent& e = out[i];
    switch (e.type) {
      case WindowEventType::PointerDown:
      case WindowEventType::PointerMove:
      case WindowEventType::PointerUp:
        e.position = mapping_.WindowToScreen(e.position);
        break;
      case WindowEventType::Resized:
        // The backend's Resized event carries the window size in points. It is stored first, so
        // pointer events later in the same batch map through the new size; then the caller's copy
        // gets the drawable size instead.
        mapping_.windowWidth = int(e.position.x);
        mapping_.windowHeight = int(e.position.y);
        e.position = {float(DrawableWidth()), float(DrawableHeight())};
        break;
      default:
        break;
    }
  }
}

bool Window::MakeCurrent() { return backend_->MakeCurrent(); }

void Window::SwapBuffers() { backend_->SwapBuffers(); }

bool Window::VsyncGranted() const { return backend_->VsyncGranted(); }

int Window::RefreshRate() const { return backend_->RefreshRate(); }

const std::string& Window::ContextKind() const { return backend_->ContextKind(); }

int Window::DrawableWidth() const {
  int w = 0, h = 0;
  backend_->DrawableSize(w, h);
  return w;
}

int Window::DrawableHeight() const {
  int w = 0, h = 0;
  backend_->DrawableSize(w, h);
  return h;
}

}  // namespace engine
