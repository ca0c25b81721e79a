/*
 * Builds a RenderServer on a null or GL backend and returns it in a RendererSetup, or passes on
 * the failure of the context or backend it needed.
 */
#include "engine/render/renderer_setup.h"

#include "engine/core/log.h"
#include "engine/render/null_render_backend.h"

namespace engine {

Result<RendererSetup> CreateHeadlessRenderer(const RenderServerDef& def, bool needPixels, const Gles3BackendDef& gl) {
  RendererSetup s;
  if (!needPixels) {
    s.server = std::make_unique<RenderServer>(std::make_unique<NullRenderBackend>(), def);
    return s;
  }
  // GL objects need a context, so it is made before the backend. The setup owns it from then on,
  // and a backend failure below destroys it on return.
  Result<std::unique_ptr<HeadlessGlContext>> context = HeadlessGlContext::Create();
  if (context.HasError()) return context.GetFailure();
  s.headlessContext = std::move(context).Get();
  Result<std::unique_ptr<RenderBackend>> backend = CreateGles3Backend(gl);
  if (backend.HasError()) return backend.GetFailure();
  s.server = std::make_unique<RenderServer>(std::move(backend).Get(), def);
  Log::Info("Headless rendering on {}: {}", s.headlessContext->Platform(), s.server->BackendDescription());
  return s;
}

Result<RendererSetup> CreateRendererForCurrentContext(const RenderServerDef& def, const Gles3BackendDef& gl) {
  Result<std::unique_ptr<RenderBackend>> backend = CreateGles3Backend(gl);
  if (backend.HasError()) return backend.GetFailure();
  // headlessContext stays null here, because the context belongs to the caller.
  RendererSetup s;
  s.server = std::make_unique<RenderServer>(std::move(backend).Get(), def);
  Log::Info("Rendering on {}", s.server->BackendDescription());
  return s;
}

}  // namespace engine
