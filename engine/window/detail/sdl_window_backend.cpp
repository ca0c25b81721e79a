// The SDL2 window with its GL context: the body of the plug-in module prankpose_window_sdl.so.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/plugin_module.h"
#include "engine/window/detail/sdl_event_translator.h"
#include "engine/window/detail/window_backend.h"

namespace engine::detail {
namespace {

// One kind of GL context to try; the name serves both the failure text and ContextKind().
struct GlContextKind {
  const char* name;
  int profile;
  int major;
  int minor;
};
// In order of preference: Create stops at the first kind that yields a context.
constexpr GlContextKind kContextKinds[] = {
    {"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0},
    {"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
};

// Owns the window, its GL context and one initialisation of SDL's video subsystem. Instances come
// only from Create, which may also drop a half-built one.
class SdlWindowBackend final : public WindowBackend {
 public:
  ~SdlWindowBackend() override {
    // The context goes before its window, and both before the video subsystem they depend on.
    // Either may be null when Create gave up.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  /// The backend, or why SDL's video or every kind of GL context fails.
  static Result<std::unique_ptr<SdlWindowBackend>> Create(const WindowDef& def) {
    // Touch screens report fingers; the pointer is built from those, not from SDL's mouse copies.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android deliver the back button as an AC Back key event, which the translator turns
    // into BackDown and BackUp.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Returns before a backend exists, since its destructor would quit a subsystem that never
    // started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("SDL video: {}", SDL_GetError());
    auto backend = std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend());

    // Fit the portrait screen into the usable desktop, keeping its aspect.
    int w = def.screenWidth, h = def.screenHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // The 1.0 means the window is never enlarged. A 1080x1920 screen on a usable 1920x1080
      // desktop with a fraction of 0.9 gives min(1, 1.6, 0.50625), so a window of 547x972.
      const float fit = std::min({1.0f, def.maxDesktopFraction * float(usable.w) / float(w),
                                  def.maxDesktopFraction * float(usable.h) / float(h)});
      w = std::max(1, int(std::lround(float(w) * fit)));
      h = std::max(1, int(std::lround(float(h) * fit)));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (def.resizable ? SDL_WINDOW_RESIZABLE : 0);
    std::string failures;
    for (const GlContextKind& kind : kContextKinds) {
      // Clears what the previous kind set, so each attempt starts from SDL's defaults.
      SDL_GL_ResetAttributes();
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
      SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
      // The renderer multisamples offscreen; the window's own framebuffer needs no depth or MSAA.
      SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
      // The attributes must be set before the window is created, because SDL chooses the window's
      // pixel format from them. That is why each kind gets a new window.
      backend->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
      if (backend->window_) backend->context_ = SDL_GL_CreateContext(backend->window_);
      if (backend->context_) {
        // SDL returns 0 when it accepts the interval. If vsync is unwanted or refused, interval 0
        // is requested explicitly.
        backend->vsync_ = def.vsync && SDL_GL_SetSwapInterval(1) == 0;
        if (!backend->vsync_) SDL_GL_SetSwapInterval(0);
        SDL_DisplayMode mode;
        // The display index is negative on error; max falls back to display 0. If the mode cannot
        // be read, refreshRate_ stays 0 for unknown.
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(backend->window_)), &mode) == 0)
          backend->refreshRate_ = mode.refresh_rate;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(backend->window_, &ww, &wh);
        // The real size can differ from the one requested. Without this call, fingers would be
        // scaled to a 1x1 window until the first resize.
        backend->translator_.SetWindowSize(ww, wh);
        backend->contextKind_ = kind.name;
        return backend;
      }
      // The error is read before the window is destroyed, as later SDL calls may replace it.
      failures += fmt::format("{}{}: {}", failures.empty() ? "" : "; ", kind.name, SDL_GetError());
      if (backend->window_) SDL_DestroyWindow(backend->window_);
      // Keeps the destructor from destroying this window again if the next kind gets none.
      backend->window_ = nullptr;
    }
    return Failure{"no window with a GL context: " + failures};
  }

  void PollEvents(std::vector<WindowEvent>& out) override {
    SDL_Event e;
    // Drains the whole queue; events the translator rejects are dropped here.
    while (SDL_PollEvent(&e))
      if (std::optional<WindowEvent> ours = translator_.Translate(e)) out.push_back(*ours);
  }
  bool MakeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
  void SwapBuffers() override { SDL_GL_SwapWindow(window_); }
  void DrawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(window_, &width, &height); }
  void WindowSize(int& width, int& height) const override { SDL_GetWindowSize(window_, &width, &height); }
  bool VsyncGranted() const override { return vsync_; }
  int RefreshRate() const override { return refreshRate_; }
  const std::string& ContextKind() const override { return contextKind_; }

 private:
  SdlWindowBackend() = default;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  SdlEventTranslator translator_;
  bool vsync_ = false;
  int refreshRate_ = 0;
  std::string contextKind_;
};

}  // namespace
}  // namespace engine::detail

// The name must match kCreateWindowBackendSymbol, and extern "C" keeps it unmangled for the
// lookup.
extern "C" __attribute__((visibility("default"))) engine::detail::WindowBackend* prankpose_create_window_backend(
    std::string* error, const engine::WindowDef* def) {
  return engine::HandOverFromPlugin(engine::detail::SdlWindowBackend::Create(*def), error);
}
