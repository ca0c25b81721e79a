#include "engine/render/renderer_setup.h"

#include "engine/core/log.h"
#include "engine/render/null_render_backend.h"

namespace engine {

RendererSetup CreateHeadlessRenderer(const RenderServerDef& def, bool needPixels, const Gles3BackendDef& gl) {
  RendererSetup s;
  if (!needPixels) {
    s.server = std::make_unique<RenderServer>(std::make_unique<NullRenderBackend>(), def);
    return s;
  }
  s.headlessContext = HeadlessGlContext::Create(&s.error);
  if (!s.headlessContext) return s;
  std::unique_ptr<RenderBackend> backend = CreateGles3Backend(gl, &s.error);
  if (!backend) return s;
  s.server = std::make_unique<RenderServer>(std::move(backend), def);
  Log::Info("Headless rendering on {}: {}", s.headlessContext->Platform(), s.server->BackendDescription());
  return s;
}

RendererSetup CreateRendererForCurrentContext(const RenderServerDef& def, const Gles3BackendDef& gl) {
  RendererSetup s;
  std::unique_ptr<RenderBackend> backend = CreateGles3Backend(gl, &s.error);
  if (!backend) return s;
  s.server = std::make_unique<RenderServer>(std::move(backend), def);
  Log::Info("Rendering on {}", s.server->BackendDescription());
  return s;
}

}  // namespace engine
