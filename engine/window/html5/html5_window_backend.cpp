// The browser build's window: the page's canvas with a WebGL 2 context, and the page's events
// (mouse, touch, keys, the back button, visibility, resizes) queued by listeners in the page and
// taken each frame. The canvas keeps a backing store of its CSS size times devicePixelRatio, so
// the game draws sharp on a phone's dense screen; the browser presents what a frame drew when the
// frame's callback returns, so SwapBuffers has nothing to do.
#include "engine/window/html5/html5_window_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include <fmt/format.h>

#include "engine/window/html5/page_event_translator.h"

namespace engine::detail {
namespace {

// Installs the page's listeners once; 0 when the page has no canvas `selector`. Each event is
// queued as {kind, id, x, y} (see PageEventKind); the game's history entry is pushed, so the
// browser's back button comes back as an event instead of leaving the page.
EM_JS(int, prankpose_page_listen, (const char* selectorText), {
  const canvas = document.querySelector(UTF8ToString(selectorText));
  if (!canvas) return 0;
  if (Module.prankposePage) return 1;
  const queue = [];
  const page = {queue: queue, canvas: canvas};
  Module.prankposePage = page;
  const at = (kind, id, clientX, clientY) => {
    const r = canvas.getBoundingClientRect();
    queue.push([kind, id, clientX - r.left, clientY - r.top]);
  };
  canvas.addEventListener("mousedown", (e) => {
    canvas.focus();
    at(1, e.button, e.clientX, e.clientY);
  });
  window.addEventListener("mousemove", (e) => at(2, 0, e.clientX, e.clientY));
  window.addEventListener("mouseup", (e) => at(3, e.button, e.clientX, e.clientY));
  const touches = (kind) => (e) => {
    e.preventDefault();  // no scrolling, no zoom, no mouse events made up from the touch
    for (const t of e.changedTouches) at(kind, t.identifier, t.clientX, t.clientY);
  };
  canvas.addEventListener("touchstart", touches(4), {passive: false});
  canvas.addEventListener("touchmove", touches(5), {passive: false});
  canvas.addEventListener("touchend", touches(6), {passive: false});
  canvas.addEventListener("touchcancel", touches(7), {passive: false});
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  window.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && !e.repeat) queue.push([8, 1, 0, 0]);
  });
  window.addEventListener("keyup", (e) => {
    if (e.key === "Escape") queue.push([9, 1, 0, 0]);
  });
  history.pushState({prankposeBack: true}, "");
  window.addEventListener("popstate", () => {
    if (page.leaving) return;
    queue.push([10, 0, 0, 0]);
    history.pushState({prankposeBack: true}, "");
  });
  document.addEventListener("visibilitychange", () => queue.push([document.hidden ? 11 : 12, 0, 0, 0]));
  window.addEventListener("blur", () => queue.push([13, 0, 0, 0]));
  window.addEventListener("focus", () => queue.push([14, 0, 0, 0]));
  const resized = () => queue.push([15, 0, canvas.clientWidth, canvas.clientHeight]);
  window.addEventListener("resize", resized);
  if (window.screen && window.screen.orientation) window.screen.orientation.addEventListener("change", resized);
  return 1;
});

// Moves up to `max` queued events into `out` (16 bytes each: kind, id as int32, x, y as float).
EM_JS(int, prankpose_page_take, (void* out, int max), {
  const queue = Module.prankposePage.queue;
  const n = Math.min(queue.length, max);
  for (let i = 0; i < n; ++i) {
    const e = queue[i];
    const base = (out >> 2) + i * 4;
    HEAP32[base] = e[0];
    HEAP32[base + 1] = e[1];
    HEAPF32[base + 2] = e[2];
    HEAPF32[base + 3] = e[3];
  }
  queue.splice(0, n);
  return n;
});

// The canvas in CSS pixels and in device pixels; its backing store follows devicePixelRatio.
EM_JS(void, prankpose_page_canvas_size, (int* css, int* device), {
  const canvas = Module.prankposePage.canvas;
  const w = Math.max(1, canvas.clientWidth), h = Math.max(1, canvas.clientHeight);
  const ratio = window.devicePixelRatio || 1;
  const pw = Math.max(1, Math.round(w * ratio)), ph = Math.max(1, Math.round(h * ratio));
  if (canvas.width !== pw || canvas.height !== ph) {
    canvas.width = pw;
    canvas.height = ph;
  }
  HEAP32[css >> 2] = w;
  HEAP32[(css >> 2) + 1] = h;
  HEAP32[device >> 2] = pw;
  HEAP32[(device >> 2) + 1] = ph;
});

class Html5WindowBackend final : public WindowBackend {
 public:
  explicit Html5WindowBackend(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : context_(context) { Measure(); }
  ~Html5WindowBackend() override {
    if (emscripten_webgl_get_current_context() == context_) emscripten_webgl_make_context_current(0);
    emscripten_webgl_destroy_context(context_);
  }

  void PollEvents(std::vector<WindowEvent>& out) override {
    Measure();
    PageEvent events[64];
    for (int n; (n = prankpose_page_take(events, 64)) > 0;)
      for (int i = 0; i < n; ++i) translator_.Translate(events[i], out);
  }
  bool MakeCurrent() override { return emscripten_webgl_make_context_current(context_) == EMSCRIPTEN_RESULT_SUCCESS; }
  void SwapBuffers() override {}
  void DrawableSize(int& width, int& height) const override {
    width = device_[0];
    height = device_[1];
  }
  void WindowSize(int& width, int& height) const override {
    width = css_[0];
    height = css_[1];
  }
  // The browser paces its animation frames to the display.
  bool VsyncGranted() const override { return true; }
  int RefreshRate() const override { return 0; }
  const std::string& ContextKind() const override { return kind_; }

 private:
  void Measure() { prankpose_page_canvas_size(css_, device_); }

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  PageEventTranslator translator_;
  int css_[2] = {1, 1};
  int device_[2] = {1, 1};
  std::string kind_ = "WebGL 2 (OpenGL ES 3.0)";
};

static_assert(sizeof(PageEvent) == 16, "the page writes events as four 32-bit values");

}  // namespace

Result<std::unique_ptr<WindowBackend>> CreateHtml5WindowBackend(const WindowDef&) {
  constexpr const char* kCanvas = "#canvas";
  if (!prankpose_page_listen(kCanvas)) return Failure{"no page with a canvas (#canvas) to draw in"};
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = false;
  attrs.depth = false;  // the renderer draws into textures of its own and only blits here
  attrs.stencil = false;
  attrs.antialias = false;
  attrs.preserveDrawingBuffer = false;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
  if (context <= 0) return Fail("the browser gives no WebGL 2 context (error {})", int(context));
  return std::make_unique<Html5WindowBackend>(context);
}

}  // namespace engine::detail
