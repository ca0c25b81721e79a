// The browser build's headless context: WebGL 2 on a canvas of its own that the page never shows
// (the game's own canvas stays free for a window). Without a page (node runs the unit tests)
// there is no WebGL, and Create says so.
#include "engine/render/headless_gl_context.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr const char* kCanvasSelector = "#prankpose-offscreen";

// 1 when the canvas exists (made now, or by an earlier context), 0 without a document.
EM_JS(int, prankpose_offscreen_canvas, (), {
  if (typeof document === "undefined") return 0;
  if (!document.getElementById("prankpose-offscreen")) {
    const canvas = document.createElement("canvas");
    canvas.id = "prankpose-offscreen";
    canvas.width = 1;
    canvas.height = 1;
    canvas.style.display = "none";
    document.body.appendChild(canvas);
  }
  return 1;
});

}  // namespace

struct HeadlessGlContext::Impl {
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  std::string platform = "WebGL 2 offscreen canvas";

  ~Impl() {
    if (!context) return;
    if (emscripten_webgl_get_current_context() == context) emscripten_webgl_make_context_current(0);
    emscripten_webgl_destroy_context(context);
  }
};

Result<std::unique_ptr<HeadlessGlContext>> HeadlessGlContext::Create(GlFlavor flavor) {
  auto fail = [](std::string_view why) { return Fail("no headless WebGL 2 context: {}", why); };
  if (flavor != GlFlavor::Es3) return fail("the browser has only OpenGL ES 3 (WebGL 2)");
  if (!prankpose_offscreen_canvas()) return fail("no page to draw in (not running in a browser)");
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = true;
  attrs.depth = true;
  attrs.stencil = false;
  attrs.antialias = false;  // the backend resolves its own multisampled frame
  attrs.preserveDrawingBuffer = false;
  attrs.failIfMajorPerformanceCaveat = false;
  auto impl = std::make_unique<Impl>();
  impl->context = emscripten_webgl_create_context(kCanvasSelector, &attrs);
  if (impl->context <= 0) return fail(fmt::format("the browser refused WebGL 2 (error {})", int(impl->context)));
  if (emscripten_webgl_make_context_current(impl->context) != EMSCRIPTEN_RESULT_SUCCESS)
    return fail("the WebGL 2 context could not be made current");
  return std::unique_ptr<HeadlessGlContext>(new HeadlessGlContext(std::move(impl)));
}

HeadlessGlContext::HeadlessGlContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
HeadlessGlContext::~HeadlessGlContext() = default;

const std::string& HeadlessGlContext::Platform() const { return impl_->platform; }

}  // namespace engine
