#include "engine/render/gles3/detail/gl_shaders.h"

#include <algorithm>
#include <vector>

namespace engine::gles3 {

std::string ShaderPreamble(bool es) {
  return es ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
            : "#version 330 core\n";
}

namespace {

// The driver's log of a shader (glGetShaderiv, glGetShaderInfoLog) or program (the Program twins).
std::string InfoLog(GLuint object, void (*getIv)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  GLint length = 0;
  getIv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(size_t(std::max(length, 1)));
  getLog(object, length, nullptr, log.data());
  return log.data();
}

Result<GLuint> Compile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Failure failed = Fail("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                          InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
    glDeleteShader(shader);
    return failed;
  }
  return shader;
}

}  // namespace

Result<GLuint> BuildProgram(bool es, const char* vertexBody, const char* fragmentBody) {
  const std::string preamble = ShaderPreamble(es);
  const Result<GLuint> vs = Compile(GL_VERTEX_SHADER, preamble + vertexBody);
  if (vs.HasError()) return vs;
  const Result<GLuint> fs = Compile(GL_FRAGMENT_SHADER, preamble + fragmentBody);
  if (fs.HasError()) {
    glDeleteShader(vs.Get());
    return fs;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs.Get());
  glAttachShader(program, fs.Get());
  glLinkProgram(program);
  glDeleteShader(vs.Get());
  glDeleteShader(fs.Get());
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Failure failed = Fail("link: {}", InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
    glDeleteProgram(program);
    return failed;
  }
  return program;
}

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec2 uUvScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv * uUvScale;
  vShadow = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Lighting runs in linear light (gamma 2 as a cheap stand-in for sRGB): a wrapped diffuse term for
// soft terminators, sky/ground ambient, a gentle highlight and rim, and a filtered shadow (3x3 taps, or
// one where the quality is low: the sampler's own 2x2 compare still softens it). The tap count is a
// constant of the program, not a uniform: a software rasteriser runs a loop with uniform bounds
// as a real loop for every pixel, which took a fifth of a low-quality frame; unrolled it is free.
// The highlight is skipped for matte materials (most of the screen: walls and floor) by a branch
// on a uniform, which every pixel of a draw takes alike.
const char* const kLitFragmentBody = R"(
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform float uSmoothness;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uLit;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
out vec4 fragColor;

float ShadowAt(float ndl) {
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
  float bias = uShadowTexel * mix(2.5, 1.0, clamp(ndl, 0.0, 1.0));
  float lit = 0.0;
  for (int y = -SHADOW_RADIUS; y <= SHADOW_RADIUS; ++y)
    for (int x = -SHADOW_RADIUS; x <= SHADOW_RADIUS; ++x)
      lit += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel * 1.5, p.z - bias));
  float taps = float(2 * SHADOW_RADIUS + 1);
  return lit / (taps * taps);
}

void main() {
  vec4 base = uColor * texture(uTexture, vUv);
  if (uLit < 0.5) {
    fragColor = base;
    return;
  }
  vec3 albedo = base.rgb * base.rgb;
  vec3 n = normalize(vNormal);
  vec3 l = -uLightDir;
  vec3 v = normalize(uCameraPos - vWorld);
  float ndl = dot(n, l);
  float wrap = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
  float shadow = uShadowStrength > 0.0 ? mix(1.0, ShadowAt(ndl), uShadowStrength) : 1.0;
  vec3 light = uLightColor * uLightColor;
  vec3 ambient = mix(uGroundAmbient * uGroundAmbient, uSkyAmbient * uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 h = normalize(l + v);
  float specular = 0.0;
  if (uSmoothness > 0.0)
    specular = pow(max(dot(n, h), 0.0), mix(8.0, 96.0, uSmoothness)) * uSmoothness * 0.3 * step(0.0, ndl);
  float facing = 1.0 - max(dot(n, v), 0.0);
  float rim = facing * facing * facing * 0.15;
  vec3 color = albedo * (ambient * 0.55 + light * wrap * 0.75 * shadow) + light * specular * shadow + ambient * rim * 0.5;
  fragColor = vec4(sqrt(color), base.a);
}
)";

std::string LitFragment(int shadowRadius) {
  return "#define SHADOW_RADIUS " + std::to_string(shadowRadius) + "\n" + kLitFragmentBody;
}

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kColorFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace engine::gles3
