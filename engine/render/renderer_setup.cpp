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
  std::string error;
  s.headlessContext = HeadlessGlContext::Create(&error);
  if (!s.headlessContext) return Failure{std::move(error)};
  std::unique_ptr<RenderBackend> backend = CreateGles3Backend(gl, &error);
  if (!backend) return Failure{std::move(error)};
  s.server = std::make_unique<RenderServer>(std::move(backend), def);
  Log::Info("Headless rendering on {}: {}", s.headlessContext->Platform(), s.server->BackendDescription());
  return s;
}

Result<RendererSetup> CreateRendererForCurrentContext(const RenderServerDef& def, const Gles3BackendDef& gl) {
  std::string error;
  std::unique_ptr<RenderBackend> backend = CreateGles3Backend(gl, &error);
  if (!backend) return Failure{std::move(error)};
  RendererSetup s;
  s.server = std::make_unique<RenderServer>(std::move(backend), def);
  Log::Info("Rendering on {}", s.server->BackendDescription());
  return s;
}

}  // namespace engine
