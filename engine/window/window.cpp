#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/window/detail/sdl_event_translator.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  detail::SdlEventTranslator translator;
  bool vsync = false;
  int refreshRate = 0;

  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

struct GlContextKind {
  const char* name;
  int profile;
  int major;
  int minor;
};
constexpr GlContextKind kContextKinds[] = {
    {"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0},
    {"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
};

}  // namespace

WindowResult Window::Create(const WindowDef& def) {
  if (def.screenWidth <= 0 || def.screenHeight <= 0)
    return {nullptr, fmt::format("screen size {}x{} must be positive", def.screenWidth, def.screenHeight)};
  // Touch screens report fingers; the pointer is built from those, not from SDL's mouse copies.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {nullptr, fmt::format("SDL video: {}", SDL_GetError())};
  auto impl = std::make_unique<Impl>();

  // Fit the portrait screen into the usable desktop, keeping its aspect.
  int w = def.screenWidth, h = def.screenHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const float fit = std::min({1.0f, def.maxDesktopFraction * float(usable.w) / float(w),
                                def.maxDesktopFraction * float(usable.h) / float(h)});
    w = std::max(1, int(std::lround(float(w) * fit)));
    h = std::max(1, int(std::lround(float(h) * fit)));
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (def.resizable ? SDL_WINDOW_RESIZABLE : 0);
  std::string failures;
  for (const GlContextKind& kind : kContextKinds) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer multisamples offscreen; the window's own framebuffer needs no depth or MSAA.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    impl->window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context) {
      impl->vsync = def.vsync && SDL_GL_SetSwapInterval(1) == 0;
      if (!impl->vsync) SDL_GL_SetSwapInterval(0);
      SDL_DisplayMode mode;
      if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(impl->window)), &mode) == 0)
        impl->refreshRate = mode.refresh_rate;
      int ww = 0, wh = 0;
      SDL_GetWindowSize(impl->window, &ww, &wh);
      impl->translator.SetMapping({def.screenWidth, def.screenHeight, ww, wh});
      Log::Info("Window {}x{} for a {}x{} screen, {}, vsync {}, {} Hz", ww, wh, def.screenWidth, def.screenHeight,
                kind.name, impl->vsync ? "on" : "off", impl->refreshRate);
      return {std::unique_ptr<Window>(new Window(std::move(impl), kind.name)), {}};
    }
    failures += fmt::format("{}{}: {}", failures.empty() ? "" : "; ", kind.name, SDL_GetError());
    if (impl->window) SDL_DestroyWindow(impl->window);
    impl->window = nullptr;
  }
  return {nullptr, "no window with a GL context: " + failures};
}

Window::Window(std::unique_ptr<Impl> impl, std::string contextKind)
    : impl_(std::move(impl)), contextKind_(std::move(contextKind)) {}
Window::~Window() = default;

void Window::PollEvents(std::vector<WindowEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (std::optional<WindowEvent> ours = impl_->translator.Translate(e)) {
      if (ours->type == WindowEventType::Resized)
        ours->position = {float(DrawableWidth()), float(DrawableHeight())};
      out.push_back(*ours);
    }
}

bool Window::MakeCurrent() { return SDL_GL_MakeCurrent(impl_->window, impl_->context) == 0; }

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

bool Window::VsyncGranted() const { return impl_->vsync; }

int Window::RefreshRate() const { return impl_->refreshRate; }

int Window::DrawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::DrawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

}  // namespace engine
