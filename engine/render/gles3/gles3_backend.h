#pragma once
// The OpenGL ES 3.0 backend (desktop GL 3.3 core works too: the shaders get a version preamble).
// Create it with the target context current; it draws into its own multisampled offscreen target,
// which Present copies to the window and ReadPixels reads back, so both see the same frame.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/render/render_backend.h"

namespace engine {

/// How much a frame draws. High: 4x MSAA, a 2048-texel shadow map filtered with 3x3 taps. Low, for
/// software rasterisers, where those take most of a frame: no MSAA, a 1024-texel shadow map, one
/// filtered tap. Auto: Low where the GL renderer is a software rasteriser, High elsewhere.
enum class RenderQuality { Auto, Low, High };

struct Gles3BackendDef {
  /// Default High (offscreen pictures look the same on every machine).
  RenderQuality quality = RenderQuality::High;
};

/// Whether a GL_RENDERER text names a software rasteriser (Mesa's llvmpipe and softpipe, SwiftShader...).
bool IsSoftwareRenderer(std::string_view glRenderer);
/// "low" or "high"; Auto reads "auto".
std::string_view RenderQualityName(RenderQuality quality);

/// The backend on the current context; or why not: the context is missing or too old, or a shader
/// does not build. The description (RenderServer::BackendDescription) ends with the quality drawn.
Result<std::unique_ptr<RenderBackend>> CreateGles3Backend(const Gles3BackendDef& def = {});

}  // namespace engine
