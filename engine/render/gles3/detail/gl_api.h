#pragma once
// The GL entry points and the facts of the current context that the backend needs: libepoxy on
// the desktop (OpenGL ES 3, or desktop GL 3.3 core), emscripten's WebGL 2 bindings in the browser.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gles3 {

/// WebGL 2 has no texture swizzle, so one-channel textures are uploaded expanded to RGBA there.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kHasTextureSwizzle = false;
#else
inline constexpr bool kHasTextureSwizzle = true;
#endif

/// A one-channel image as RGBA: white, with each pixel's value as alpha (what the swizzle reads).
std::vector<uint8_t> ExpandToWhiteAlpha(const uint8_t* values, size_t pixelCount);

struct ContextVersion {
  bool es = true;   ///< OpenGL ES (WebGL 2 counts as ES 3.0) rather than desktop GL
  int version = 0;  ///< major * 10 + minor
};

/// True when a GL context is current on this thread; epoxy aborts on a call without one.
bool HasCurrentContext();
/// The current context's API and version.
ContextVersion CurrentContextVersion();
/// The GL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"); in a browser the one behind
/// WebGL's masked "WebKit WebGL" where the browser tells it ("ANGLE (... SwiftShader ...)").
std::string RendererName();
/// A phone's or tablet's browser, which draws at low quality by default (the desktop build: never).
bool OnAPhone();

}  // namespace engine::gles3
