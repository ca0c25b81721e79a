/*
 * Creates an OpenGL context with no window by trying Mesa's surfaceless display first and the
 * default display with a tiny pbuffer second. Create runs both attempts on one Impl, which holds
 * the EGL handles and releases them when it is destroyed. Each attempt goes through Start, which
 * stops at the first EGL step that fails and leaves the reason in a string. A HeadlessGlContext is
 * made only after Start succeeds, so its context is already current on the calling thread; if both
 * attempts fail, the error carries both reasons.
 */
#include "engine/render/headless_gl_context.h"

#include <epoxy/egl.h>

#include <fmt/format.h>

namespace engine {

struct HeadlessGlContext::Impl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;  ///< a 1x1 pbuffer only where surfaceless contexts are missing
  std::string platform;

  ~Impl() { Release(); }

  // Puts Impl back to its empty state, so it can serve another Start and a second call returns at
  // once. The context is unbound first because EGL puts off destroying a context or surface that
  // is still current.
  void Release() {
    if (display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    // No eglTerminate: the display is one per process, shared by every context on it, and Mesa
    // unloads its driver on terminate while the driver still holds memory.
    eglReleaseThread();
    display = EGL_NO_DISPLAY;
    context = EGL_NO_CONTEXT;
    surface = EGL_NO_SURFACE;
  }

  // Brings up an ES 3 context on one display; false leaves the display terminated.
  bool Start(EGLDisplay d, bool surfaceless, GlFlavor flavor, std::string& why) {
    const bool es = flavor == GlFlavor::Es3;
    EGLint major = 0, minor = 0;
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) {
      why = "no EGL display";
      return false;
    }
    // Stored only once eglInitialize has succeeded; from here on, Release has something to undo,
    // even if a later step fails.
    display = d;
    // The surface type is spelled out as 0 for surfaceless use because EGL otherwise asks for
    // window support by default, which a display without windows may not offer.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, es ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT,
                                    EGL_SURFACE_TYPE,    surfaceless ? 0 : EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,        8,
                                    EGL_GREEN_SIZE,      8,
                                    EGL_BLUE_SIZE,       8,
                                    EGL_ALPHA_SIZE,      8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglCreateContext makes a context for whichever API is bound, so the bind comes first.
    // eglChooseConfig can succeed with no match, hence the separate test of count.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API) ||
        !eglChooseConfig(d, configAttribs, &config, 1, &count) || count == 0) {
      why = es ? "no EGL config for OpenGL ES 3" : "no EGL config for desktop OpenGL";
      return false;
    }
    const EGLint esAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    const EGLint coreAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                  EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    context = eglCreateContext(d, config, EGL_NO_CONTEXT, es ? esAttribs : coreAttribs);
    if (context == EGL_NO_CONTEXT) {
      why = fmt::format("eglCreateContext failed (0x{:x})", eglGetError());
      return false;
    }
    if (!surfaceless) {
      const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface = eglCreatePbufferSurface(d, config, pbufferAttribs);
      if (surface == EGL_NO_SURFACE) {
        why = "eglCreatePbufferSurface failed";
        return false;
      }
    }
    // In the surfaceless case surface is still EGL_NO_SURFACE, so the context is bound with
    // nothing to draw into but framebuffer objects.
    if (!eglMakeCurrent(d, surface, surface, context)) {
      why = fmt::format("eglMakeCurrent failed (0x{:x})", eglGetError());
      return false;
    }
    platform = fmt::format("EGL {}.{} {}", major, minor, surfaceless ? "surfaceless" : "pbuffer");
    return true;
  }
};

Result<std::unique_ptr<HeadlessGlContext>> HeadlessGlContext::Create(GlFlavor flavor) {
  auto impl = std::make_unique<Impl>();
  std::string why;
  // Mesa's surfaceless platform needs no display server at all; a default display is the fallback.
  if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless") &&
      impl->Start(eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr), true, flavor,
                  why))
    return std::unique_ptr<HeadlessGlContext>(new HeadlessGlContext(std::move(impl)));
  // Drops whatever a failed first attempt left behind, since the next Start overwrites the
  // handles. If that attempt never got a display, this does nothing.
  impl->Release();
  // Copied because the second Start writes to why as well. Start sets why on every failure, so an
  // empty one means the extension test skipped the call.
  std::string firstWhy = why.empty() ? "EGL_MESA_platform_surfaceless missing" : why;
  if (impl->Start(eglGetDisplay(EGL_DEFAULT_DISPLAY), false, flavor, why))
    return std::unique_ptr<HeadlessGlContext>(new HeadlessGlContext(std::move(impl)));
  return Fail("no headless {} context: surfaceless: {}; default display: {}",
              flavor == GlFlavor::Es3 ? "OpenGL ES 3" : "OpenGL 3.3 core", firstWhy, why);
}

HeadlessGlContext::HeadlessGlContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
HeadlessGlContext::~HeadlessGlContext() = default;

const std::string& HeadlessGlContext::Platform() const { return impl_->platform; }

}  // namespace engine
