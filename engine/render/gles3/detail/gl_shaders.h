#pragma once
// Shader sources and program building of the GL backend (also used by its benchmark's raw-GL
// baseline, so both draw with the very same shaders).
#include "engine/render/gles3/detail/gl_api.h"

#include <string>

#include "engine/core/result.h"

namespace engine::gles3 {

/// "#version 300 es" plus precision for ES contexts, "#version 330 core" for desktop ones.
std::string ShaderPreamble(bool es);
/// Compiles and links; the program, or the driver's log of the stage that failed. Attribute
/// locations are fixed by layout qualifiers in the sources.
Result<GLuint> BuildProgram(bool es, const char* vertexBody, const char* fragmentBody);

extern const char* const kLitVertex;
/// The lit fragment shader filtering each shadowed pixel from (2 * shadowRadius + 1)^2 compared taps.
std::string LitFragment(int shadowRadius);
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kColorVertex;
extern const char* const kColorFragment;

}  // namespace engine::gles3
