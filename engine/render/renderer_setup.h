#pragma once
// Picks the backend for a run: the null one for headless runs that need no pixels (no GL at all),
// an EGL surfaceless context for headless screenshots, the current window context otherwise.
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/render/gles3/gles3_backend.h"
#include "engine/render/headless_gl_context.h"
#include "engine/render/render_server.h"

namespace engine {

struct RendererSetup {
  /// Set for headless GL runs; declared first so the server (and its GL objects) go before it.
  std::unique_ptr<HeadlessGlContext> headlessContext;
  std::unique_ptr<RenderServer> server;
};

/// A renderer without a window: on the null backend when no pixels are needed, else on a headless
/// GL context; the error says why there is none (no GL driver, no context).
Result<RendererSetup> CreateHeadlessRenderer(const RenderServerDef& def, bool needPixels,
                                             const Gles3BackendDef& gl = {});
/// The caller's GL context (a window's) must be current.
Result<RendererSetup> CreateRendererForCurrentContext(const RenderServerDef& def, const Gles3BackendDef& gl = {});

}  // namespace engine
