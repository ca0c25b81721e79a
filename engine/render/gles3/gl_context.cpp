/*
 * Tells which GL context is current and what runs it, with one set of answers for browser builds
 * and one for native ones. The browser half asks the page through embedded JavaScript, while the
 * native half asks EGL, GLX and epoxy. HasCurrentContext has to come first, since the version and
 * renderer queries mean something only with a context current. A helper that widens one-channel
 * pixels serves both builds.
 */
#include "engine/render/gles3/detail/gl_api.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include <cstdlib>
#include <memory>
#else
#include <epoxy/egl.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <epoxy/glx.h>
#endif
#endif

namespace engine::gles3 {

std::vector<uint8_t> ExpandToWhiteAlpha(const uint8_t* values, size_t pixelCount) {
  // All bytes start at 255, so the loop writes just the alpha: a value of 128 becomes 255, 255,
  // 255, 128.
  std::vector<uint8_t> rgba(pixelCount * 4, 255);
  for (size_t i = 0; i < pixelCount; ++i) rgba[i * 4 + 3] = values[i];
  return rgba;
}

#if defined(__EMSCRIPTEN__)

bool HasCurrentContext() { return emscripten_webgl_get_current_context() != 0; }

// The contexts this build makes are WebGL 2, which is OpenGL ES 3.0.
ContextVersion CurrentContextVersion() { return {.es = true, .version = 30}; }

namespace {

// The current context's unmasked renderer, or its masked one; a string the caller frees.
EM_JS(char*, prankpose_webgl_renderer, (), {
  const gl = GLctx;
  let name = gl ? gl.getParameter(gl.RENDERER) : "";
  const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
  if (info) name = gl.getParameter(info.UNMASKED_RENDERER_WEBGL) || name;
  const size = lengthBytesUTF8(name) + 1;
  const out = _malloc(size);
  stringToUTF8(name, out, size);
  return out;
});

// A Macintosh user agent counts as a phone only with more than one touch point, and a host without
// a navigator gives 0.
EM_JS(int, prankpose_on_a_phone, (), {
  if (typeof navigator === "undefined") return 0;
  return /Android|iPhone|iPad|iPod|Mobile/.test(navigator.userAgent) || navigator.maxTouchPoints > 1 &&
         /Macintosh/.test(navigator.userAgent) ? 1 : 0;
});

}  // namespace

std::string RendererName() {
  std::unique_ptr<char, decltype(&std::free)> name(prankpose_webgl_renderer(), &std::free);
  return name && *name ? std::string(name.get()) : std::string("unknown renderer");
}

bool OnAPhone() { return prankpose_on_a_phone() != 0; }

#else

// Ask EGL first (and GLX on X11): epoxy's own queries need a context.
bool HasCurrentContext() {
  // epoxy_has_egl guards the EGL call, which epoxy can resolve only where that library loads.
  if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) return true;
#if defined(__linux__) && !defined(__ANDROID__)
  return glXGetCurrentContext() != nullptr;
#else
  return false;
#endif
}

ContextVersion CurrentContextVersion() { return {.es = !epoxy_is_desktop_gl(), .version = epoxy_gl_version()}; }

std::string RendererName() {
  // glGetString gives null on failure, and a std::string must not be built from null.
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? std::string(name) : std::string("unknown renderer");
}

bool OnAPhone() { return false; }

#endif

}  // namespace engine::gles3
