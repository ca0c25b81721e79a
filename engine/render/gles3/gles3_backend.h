#pragma once
// The OpenGL ES 3.0 backend (desktop GL 3.3 core works too: the shaders get a version preamble).
// Create it with the target context current; it draws into its own multisampled offscreen target,
// which Present copies to the window and ReadPixels reads back, so both see the same frame.
#include <memory>
#include <string>

#include "engine/render/render_backend.h"

namespace engine {

struct Gles3BackendDef {
  /// MSAA samples wanted, default 4; clamped to what the driver offers (1 turns it off).
  int samples = 4;
  /// Shadow map edge in texels, default 2048.
  int shadowMapSize = 2048;
};

/// Null with the reason in error when the current context is missing or too old, or a shader fails.
std::unique_ptr<RenderBackend> CreateGles3Backend(const Gles3BackendDef& def = {}, std::string* error = nullptr);

}  // namespace engine
