#include "engine/render/gles3/detail/gl_api.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/html5_webgl.h>
#else
#include <epoxy/egl.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <epoxy/glx.h>
#endif
#endif

namespace engine::gles3 {

std::vector<uint8_t> ExpandToWhiteAlpha(const uint8_t* values, size_t pixelCount) {
  std::vector<uint8_t> rgba(pixelCount * 4, 255);
  for (size_t i = 0; i < pixelCount; ++i) rgba[i * 4 + 3] = values[i];
  return rgba;
}

#if defined(__EMSCRIPTEN__)

bool HasCurrentContext() { return emscripten_webgl_get_current_context() != 0; }

// The contexts this build makes are WebGL 2, which is OpenGL ES 3.0.
ContextVersion CurrentContextVersion() { return {.es = true, .version = 30}; }

#else

// Ask EGL first (and GLX on X11): epoxy's own queries need a context.
bool HasCurrentContext() {
  if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) return true;
#if defined(__linux__) && !defined(__ANDROID__)
  return glXGetCurrentContext() != nullptr;
#else
  return false;
#endif
}

ContextVersion CurrentContextVersion() { return {.es = !epoxy_is_desktop_gl(), .version = epoxy_gl_version()}; }

#endif

}  // namespace engine::gles3
