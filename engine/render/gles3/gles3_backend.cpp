/*
 * Turns frame packets into images through OpenGL, drawing offscreen and then copying to the window
 * or reading back. CreateGles3Backend runs Init, which settles the quality, builds three programs
 * and makes the shadow map and stream buffers. Meshes and textures sit in vectors by slot, and
 * packets name them by ids one higher than the slot. Render draws the shadow map, opaque meshes,
 * transparent meshes, then 2D batches and lines, and leaves the result in the resolve framebuffer.
 * ReadPixels and Present work from there once a frame exists. The context must be current for all
 * GL work, destruction included.
 */
#include "engine/render/gles3/gles3_backend.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/gles3/detail/gl_api.h"
#include "engine/render/gles3/detail/gl_shaders.h"

namespace engine {
namespace {

// The vertex array remembers the attribute layout and the index buffer, so a draw binds nothing
// but vao. Names of 0 mark an empty slot.
struct GlMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

// A name of 0 marks an empty slot, for which TextureName gives the white texture.
struct GlTexture {
  GLuint name = 0;
  TextureDef def;  ///< pixels not kept
};

// Uniform locations in the lit program. Init fills them by position from one braced list, so the
// order here and the order there must change together. A uniform the linker dropped has location
// -1, and setting it does nothing.
struct LitUniforms {
  GLint model, normalMatrix, viewProjection, lightViewProjection, uvScale, color, texture, shadowMap, lightDir,
      lightColor, skyAmbient, groundAmbient, cameraPos, smoothness, shadowStrength, shadowTexel, lit;
};

// What each quality draws (see RenderQuality).
struct QualitySettings {
  int samples;        ///< MSAA samples wanted; clamped to what the driver offers
  int shadowMapSize;  ///< shadow map edge in texels
  int shadowRadius;   ///< shadow filter taps either side of the centre
};
// Radius 0 makes the lit shader compare 2 * 0 + 1 = 1 tap per pixel; radius 1 in the high setting
// makes it (2 * 1 + 1)^2 = 9.
constexpr QualitySettings kLowQuality{1, 1024, 0};
constexpr QualitySettings kHighQuality{4, 2048, 1};

// The pixels to upload when they differ from the texture's own: one-channel ones as white with
// that alpha where GL has no swizzle. Empty when the texture's pixels go up as they are.
std::vector<uint8_t> UploadPixels(const TextureDef& def) {
  // Null pixels also give an empty result, so CreateTexture then hands null to glTexImage2D, which
  // reserves storage without filling it.
  if (gles3::kHasTextureSwizzle || def.format != TextureFormat::R8 || !def.pixels) return {};
  return gles3::ExpandToWhiteAlpha(def.pixels, size_t(def.width) * size_t(def.height));
}

Vector3 Rgb(Color c, float scale = 1.0f) { return {c.r * scale, c.g * scale, c.b * scale}; }

// Between calls the methods count on texture unit 0 being active and no vertex array being bound,
// so a new method that changes either has to put it back.
class Gles3Backend final : public RenderBackend {
 public:
  explicit Gles3Backend(const Gles3BackendDef& def) : def_(def) {}
  ~Gles3Backend() override;

  /// Compiles the programs and makes the targets on the current context, or says why it cannot.
  Result<void> Init();

  bool CreateMesh(uint32_t slot, const MeshData& mesh) override;
  void DestroyMesh(uint32_t slot) override;
  bool CreateTexture(uint32_t slot, const TextureDef& def) override;
  void UpdateTexture(uint32_t slot, const TextureDef& def) override;
  void DestroyTexture(uint32_t slot) override;
  void Render(const FramePacket& packet) override;
  bool ReadPixels(PixelImage& out) override;
  void Present(int drawableWidth, int drawableHeight) override;
  std::string Description() const override { return description_; }

 private:
  void EnsureTargets(int width, int height);
  void ReleaseTargets();
  void DrawShadowMap(const FramePacket& packet);
  void DrawMeshes(const FramePacket& packet, const std::vector<PacketMesh>& list, bool blended);
  void Draw2D(const std::vector<Packet2DBatch>& batches, const Matrix4x4& viewProjection);
  void DrawLines(GLint first, GLsizei count, const Matrix4x4& viewProjection);
  GLuint TextureName(TextureId id) const;

  Gles3BackendDef def_;
  QualitySettings quality_ = kHighQuality;
  bool es_ = true;
  std::string description_;
  GLuint litProgram_ = 0, shadowProgram_ = 0, colorProgram_ = 0;
  LitUniforms lit_{};
  GLint shadowModel_ = -1, shadowViewProjection_ = -1;
  GLint colorViewProjection_ = -1, colorTexture_ = -1;
  std::vector<GlMesh> meshes_;
  std::vector<GlTexture> textures_;

  // The size of the current targets. EnsureTargets compares new frames with it, and ReadPixels and
  // Present take it as the size of the last frame.
  int width_ = 0, height_ = 0, samples_ = 1;
  GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;  ///< multisampled when samples_ > 1; else the resolve FBO
  GLuint resolveFbo_ = 0, resolveColor_ = 0;
  GLuint shadowFbo_ = 0, shadowDepth_ = 0;
  GLuint streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
  GLuint white_ = 0;  ///< stands in for a null texture
  // Refilled by each Render; as a member it keeps its capacity from frame to frame.
  std::vector<UIVertex> stream_;
  bool hasFrame_ = false;
  bool hasContext_ = false;  ///< set once a context was found; no GL call happens before
};

// Names start at 0 and GL's delete calls ignore 0, so this also works after an Init that stopped
// halfway.
Gles3Backend::~Gles3Backend() {
  if (!hasContext_) return;
  for (GlMesh& m : meshes_)
    if (m.vao) {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vbo);
      glDeleteBuffers(1, &m.ibo);
    }
  for (GlTexture& t : textures_)
    if (t.name) glDeleteTextures(1, &t.name);
  ReleaseTargets();
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowDepth_);
  glDeleteVertexArrays(1, &streamVao_);
  glDeleteBuffers(1, &streamVbo_);
  glDeleteBuffers(1, &streamIbo_);
  glDeleteProgram(litProgram_);
  glDeleteProgram(shadowProgram_);
  glDeleteProgram(colorProgram_);
  glDeleteTextures(1, &white_);
}

Result<void> Gles3Backend::Init() {
  if (!gles3::HasCurrentContext()) return Failure{"no current GL context"};
  // Set before anything is created, so that after any later early return the destructor still
  // frees what exists by then.
  hasContext_ = true;
  const GLubyte* version = glGetString(GL_VERSION);
  if (!version) return Failure{"no current GL context"};
  const gles3::ContextVersion context = gles3::CurrentContextVersion();
  es_ = context.es;
  const int v = context.version;
  // Versions are ten times the major number plus the minor: 33 is 3.3, and a refused 21 is
  // reported as 2.1. The limits match the #version lines that ShaderPreamble writes.
  if ((es_ && v < 30) || (!es_ && v < 33))
    return Fail("{} {}.{} is too old (need OpenGL ES 3.0 or OpenGL 3.3)", es_ ? "OpenGL ES" : "OpenGL", v / 10,
                v % 10);
  const std::string renderer = gles3::RendererName();
  // Auto is settled here and written back, so the description names the quality in use. A software
  // renderer or a phone gives Low; a quality the caller chose stays as it is.
  if (def_.quality == RenderQuality::Auto)
    def_.quality = IsSoftwareRenderer(renderer) || gles3::OnAPhone() ? RenderQuality::Low : RenderQuality::High;
  quality_ = def_.quality == RenderQuality::Low ? kLowQuality : kHighQuality;
  description_ = fmt::format("{} | {} | {} quality", renderer, reinterpret_cast<const char*>(version),
                             RenderQualityName(def_.quality));
  // The table below points into this string through c_str(), so it has to outlive the loop. The
  // radius is compiled into the program, so another radius would need another program.
  const std::string litFragment = gles3::LitFragment(quality_.shadowRadius);
  const struct {
    GLuint* program;
    const char* name;
    const char* vertex;
    const char* fragment;
  } programs[] = {{&litProgram_, "lit", gles3::kLitVertex, litFragment.c_str()},
                  {&shadowProgram_, "shadow", gles3::kShadowVertex, gles3::kShadowFragment},
                  {&colorProgram_, "colour", gles3::kColorVertex, gles3::kColorFragment}};
  for (const auto& p : programs) {
    const Result<GLuint> built = gles3::BuildProgram(es_, p.vertex, p.fragment);
    // Programs built before the failing one are already in their members, where the destructor
    // finds them.
    if (built.HasError()) return built.ErrorIn(fmt::format("{} shader", p.name));
    *p.program = built.Get();
  }

  auto u = [&](const char* name) { return glGetUniformLocation(litProgram_, name); };
  lit_ = {u("uModel"),       u("uNormalMatrix"), u("uViewProjection"), u("uLightViewProjection"),
          u("uUvScale"),     u("uColor"),        u("uTexture"),        u("uShadowMap"),
          u("uLightDir"),    u("uLightColor"),   u("uSkyAmbient"),     u("uGroundAmbient"),
          u("uCameraPos"),   u("uSmoothness"),   u("uShadowStrength"), u("uShadowTexel"),
          u("uLit")};
  shadowModel_ = glGetUniformLocation(shadowProgram_, "uModel");
  shadowViewProjection_ = glGetUniformLocation(shadowProgram_, "uLightViewProjection");
  colorViewProjection_ = glGetUniformLocation(colorProgram_, "uViewProjection");
  colorTexture_ = glGetUniformLocation(colorProgram_, "uTexture");
  // glUniform1i writes to the program in use, hence the glUseProgram before each group. The values
  // stay with the program, so once is enough. Samplers of different types may not share a unit in
  // one draw, so the colour texture takes unit 0 and the shadow map unit 1.
  glUseProgram(litProgram_);
  glUniform1i(lit_.texture, 0);
  glUniform1i(lit_.shadowMap, 1);
  glUseProgram(colorProgram_);
  glUniform1i(colorTexture_, 0);

  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // With 4 samples wanted, a driver limit of 8 gives 4 and a limit of 2 gives 2. The inner max
  // keeps the upper bound at 1 or more, as std::clamp needs. A result of 1 sends EnsureTargets
  // down its path without a resolve step.
  samples_ = std::clamp(quality_.samples, 1, std::max(1, int(maxSamples)));

  // The shadow map: a depth texture compared in the sampler, so filtering gives soft edges.
  const int s = quality_.shadowMapSize;
  glGenTextures(1, &shadowDepth_);
  glBindTexture(GL_TEXTURE_2D, shadowDepth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, s, s, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A sampler2DShadow lookup is defined only with compare mode on. LEQUAL yields 1, meaning lit,
  // when the pixel's depth less the shader's bias is no greater than the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_, 0);
  const GLenum none = GL_NONE;
  // This framebuffer has no colour attachment, so its colour draw and read buffers are switched
  // off; desktop GL 3.3 would otherwise count it as incomplete.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    return Failure{"shadow framebuffer incomplete"};

  // Multiplying by one opaque white texel leaves the material or vertex colour unchanged, so
  // untextured draws can use the same shaders.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and without them this single-level texture would
  // be incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenVertexArrays(1, &streamVao_);
  glGenBuffers(1, &streamVbo_);
  glGenBuffers(1, &streamIbo_);
  // The index buffer binding belongs to the bound vertex array, and each attribute pointer takes
  // the GL_ARRAY_BUFFER bound when it is set. Both therefore happen with streamVao_ bound, and
  // both stay valid when Render later gives the buffers new contents.
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the bytes to 0.0 to 1.0, so 128 reaches the shader as about 0.5.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, color)));
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL holds an error until it is read, so this one check answers for the calls above.
  if (glGetError() != GL_NO_ERROR) return Failure{"GL error during set-up"};
  return {};
}

// [SECTION] Resources

bool Gles3Backend::CreateMesh(uint32_t slot, const MeshData& mesh) {
  // Slot 5 on an empty vector makes six entries, the first five empty. The reference below is
  // taken after this, since resizing can move the elements.
  if (slot >= meshes_.size()) meshes_.resize(slot + 1);
  GlMesh& m = meshes_[slot];
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  // Indices are 4 bytes each, to match GL_UNSIGNED_INT in the draw calls.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * 4), mesh.indices.data(), GL_STATIC_DRAW);
  // Locations 0, 1 and 2 match the layout qualifiers in kLitVertex. The shadow vertex shader reads
  // location 0 alone, so one vertex array serves both passes.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Left bound, this vertex array would take on the next index buffer that is bound.
  glBindVertexArray(0);
  m.indexCount = GLsizei(mesh.indices.size());
  // On false the names stay in the slot, so DestroyMesh or the destructor still frees them.
  return glGetError() == GL_NO_ERROR;
}

void Gles3Backend::DestroyMesh(uint32_t slot) {
  if (slot >= meshes_.size()) return;
  GlMesh& m = meshes_[slot];
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
  // GL may hand out deleted names again, so they are cleared to keep a second DestroyMesh or the
  // destructor from deleting another object.
  m = {};
}

bool Gles3Backend::CreateTexture(uint32_t slot, const TextureDef& def) {
  if (slot >= textures_.size()) textures_.resize(slot + 1);
  GlTexture& t = textures_[slot];
  t.def = def;
  // The stored copy drops the address of the pixels, which are read only during this call.
  // UpdateTexture later takes its mipmap flag from this copy.
  t.def.pixels = nullptr;
  glGenTextures(1, &t.name);
  glBindTexture(GL_TEXTURE_2D, t.name);
  // One-channel textures read as white with alpha, so glyphs and masks tint by vertex colour: a
  // swizzle where GL has one, else the pixels expanded on upload.
  const bool r8 = def.format == TextureFormat::R8 && gles3::kHasTextureSwizzle;
  const std::vector<uint8_t> expanded = UploadPixels(def);
  // By default GL expects each row to start on a multiple of 4 bytes. A one-channel texture 5
  // texels wide has rows of 5 bytes, which would then be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, def.width, def.height, 0, r8 ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, expanded.empty() ? def.pixels : expanded.data());
  if (r8) {
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    // Set channel by channel, as OpenGL ES has no parameter for all four at once; the four enum
    // values are consecutive. A stored 128 then reads as about (1, 1, 1, 0.5).
    for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GLenum(GL_TEXTURE_SWIZZLE_R + i), swizzle[i]);
  }
  const GLint wrap = def.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, def.linear ? GL_LINEAR : GL_NEAREST);
  // A mipmap filter on a texture with a single level would leave it incomplete, so the filter
  // follows def.mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  def.mipmaps ? (def.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                              : (def.linear ? GL_LINEAR : GL_NEAREST));
  // Without pixels there is nothing to shrink yet; UpdateTexture builds the smaller levels once it
  // has filled the first.
  if (def.mipmaps && def.pixels) glGenerateMipmap(GL_TEXTURE_2D);
  return glGetError() == GL_NO_ERROR;
}

// Overwrites the first level inside the storage CreateTexture reserved, so def must keep that
// format and fit that size. Wrap and filter settings stay as created, and an empty or unknown slot
// is ignored.
void Gles3Backend::UpdateTexture(uint32_t slot, const TextureDef& def) {
  if (slot >= textures_.size() || !textures_[slot].name) return;
  const bool r8 = def.format == TextureFormat::R8 && gles3::kHasTextureSwizzle;
  const std::vector<uint8_t> expanded = UploadPixels(def);
  glBindTexture(GL_TEXTURE_2D, textures_[slot].name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, def.width, def.height, r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                  expanded.empty() ? def.pixels : expanded.data());
  // The smaller levels hold the old image until they are rebuilt. The flag is the one from
  // creation, because the filter was chosen by it.
  if (textures_[slot].def.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Gles3Backend::DestroyTexture(uint32_t slot) {
  if (slot >= textures_.size()) return;
  glDeleteTextures(1, &textures_[slot].name);
  // Draws that still name this slot get the white texture from TextureName.
  textures_[slot] = {};
}

GLuint Gles3Backend::TextureName(TextureId id) const {
  // Ids start at 1, so id 1 is slot 0. For the null id 0 the unsigned subtraction wraps to the
  // largest value, and the test of id.index below keeps it from being used.
  const uint32_t slot = id.index - 1;
  return id.index && slot < textures_.size() && textures_[slot].name ? textures_[slot].name : white_;
}

// [SECTION] Targets

void Gles3Backend::ReleaseTargets() {
  // Without multisampling both members hold the same framebuffer, which is then deleted once, as
  // resolveFbo_.
  if (sceneFbo_ != resolveFbo_) glDeleteFramebuffers(1, &sceneFbo_);
  glDeleteRenderbuffers(1, &sceneColor_);
  glDeleteRenderbuffers(1, &sceneDepth_);
  glDeleteFramebuffers(1, &resolveFbo_);
  glDeleteTextures(1, &resolveColor_);
  sceneFbo_ = sceneColor_ = sceneDepth_ = resolveFbo_ = resolveColor_ = 0;
  width_ = height_ = 0;
}

// Does nothing while the frame size stays the same; any change frees the old targets and makes new
// ones, which loses the previous image. It leaves its own framebuffer bound, so Render binds the
// one it needs afterwards.
void Gles3Backend::EnsureTargets(int width, int height) {
  if (width == width_ && height == height_) return;
  ReleaseTargets();
  width_ = width;
  height_ = height;
  glGenTextures(1, &resolveColor_);
  glBindTexture(GL_TEXTURE_2D, resolveColor_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &resolveFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_, 0);

  if (samples_ == 1) {
    // Without multisampling the frame is drawn straight into the texture: no resolve copy.
    sceneFbo_ = resolveFbo_;
    // Depth is never sampled after the frame, so a renderbuffer does in place of a texture.
    glGenRenderbuffers(1, &sceneDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error("GL backend: the {}x{} scene framebuffer is incomplete", width, height);
    return;
  }
  // glReadPixels and a scaling blit both need a single-sample source. This multisampled
  // framebuffer is therefore for drawing only, and Render resolves it into resolveFbo_ at the end.
  glGenFramebuffers(1, &sceneFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  glGenRenderbuffers(1, &sceneColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
  glGenRenderbuffers(1, &sceneDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
  // Depth must have the same sample count as colour, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("GL backend: the {}x{} scene framebuffer with {} samples is incomplete", width, height, samples_);
}

// [SECTION] Drawing

void Gles3Backend::DrawShadowMap(const FramePacket& packet) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, quality_.shadowMapSize, quality_.shadowMapSize);
  // glClear obeys the depth mask, so with writes off the map would keep the last frame's depths.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Without shadows the map is still cleared, and DrawMeshes sets the shadow strength to 0 so that
  // the shader does not look it up.
  if (!packet.shadows) return;
  glUseProgram(shadowProgram_);
  glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, packet.lightViewProjection.m);
  // Slope-scaled offset keeps lit faces from shadowing themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  for (const PacketMesh& pm : packet.shadowCasters) {
    // The id is used unchecked, so each caster must name a mesh that was created and not yet
    // destroyed; the same holds in DrawMeshes.
    const GlMesh& m = meshes_[pm.mesh.index - 1];
    glUniformMatrix4fv(shadowModel_, 1, GL_FALSE, pm.model.m);
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  // The offset is global state and would shift the depths of the scene pass too.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws a list in its given order, so for blended meshes the packet's order decides what lies over
// what. Values common to the frame are set once, before the loop; those that depend on the mesh or
// material are set for each draw.
void Gles3Backend::DrawMeshes(const FramePacket& packet, const std::vector<PacketMesh>& list, bool blended) {
  if (list.empty()) return;
  glUseProgram(litProgram_);
  const DirectionalLight& light = packet.light;
  glUniformMatrix4fv(lit_.viewProjection, 1, GL_FALSE, packet.view.viewProjection.m);
  glUniformMatrix4fv(lit_.lightViewProjection, 1, GL_FALSE, packet.lightViewProjection.m);
  glUniform3f(lit_.lightDir, light.direction.x, light.direction.y, light.direction.z);
  // The shader squares the light colour, so the intensity goes in as its square root: intensity 4
  // scales the colour by 2, which squares back to 4. The max keeps a negative intensity out of the
  // root.
  Vector3 lc = Rgb(light.color, std::sqrt(std::max(0.0f, light.intensity)));
  glUniform3f(lit_.lightColor, lc.x, lc.y, lc.z);
  glUniform3f(lit_.skyAmbient, light.skyAmbient.r, light.skyAmbient.g, light.skyAmbient.b);
  glUniform3f(lit_.groundAmbient, light.groundAmbient.r, light.groundAmbient.g, light.groundAmbient.b);
  glUniform3f(lit_.cameraPos, packet.view.position.x, packet.view.position.y, packet.view.position.z);
  glUniform1f(lit_.shadowTexel, 1.0f / float(quality_.shadowMapSize));
  // The shadow map goes on unit 1, where Init pointed its sampler. Unit 0 is made active again
  // because the texture binds elsewhere do not choose a unit.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowDepth_);
  glActiveTexture(GL_TEXTURE0);
  // Blended surfaces are tested against the opaque depths but write none, so one does not hide
  // another drawn after it.
  glDepthMask(blended ? GL_FALSE : GL_TRUE);
  // Remembers the last texture to skip repeated binds. It starts at a value that stands for no
  // texture, so the first mesh binds its own, whatever earlier code left bound.
  GLuint boundTexture = ~0u;
  for (const PacketMesh& pm : list) {
    const GlMesh& m = meshes_[pm.mesh.index - 1];
    const MaterialDef& mat = pm.material;
    if (blended) {
      // Additive blending adds colour and leaves the target's alpha alone. Otherwise alpha adds up
      // as source + target * (1 - source), so 0.5 over 1 stays 0.5 + 0.5 = 1, where a GL_SRC_ALPHA
      // factor would give 0.75.
      if (mat.blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    GLuint tex = TextureName(mat.texture);
    if (tex != boundTexture) {
      glBindTexture(GL_TEXTURE_2D, tex);
      boundTexture = tex;
    }
    glUniformMatrix4fv(lit_.model, 1, GL_FALSE, pm.model.m);
    glUniformMatrix4fv(lit_.normalMatrix, 1, GL_FALSE, pm.normalMatrix.m);
    glUniform2f(lit_.uvScale, mat.uvScale.x, mat.uvScale.y);
    glUniform4f(lit_.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    // The shader turns this into a highlight exponent between 8 and 96: 0.5 gives 52, and 0 skips
    // the highlight.
    glUniform1f(lit_.smoothness, Mathf::Clamp01(mat.smoothness));
    // At 0 the shader skips its shadow taps, whether the frame or just this material goes without
    // shadows.
    glUniform1f(lit_.shadowStrength, packet.shadows && mat.receiveShadows ? Mathf::Clamp01(light.shadowStrength) : 0.0f);
    glUniform1f(lit_.lit, mat.shading == Shading::Lit ? 1.0f : 0.0f);
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
  }
}

// Each batch is a range of the index buffer that Render has just uploaded, drawn in list order.
// Blending must already be on, since only its factors are set here.
void Gles3Backend::Draw2D(const std::vector<Packet2DBatch>& batches, const Matrix4x4& viewProjection) {
  if (batches.empty()) return;
  glUseProgram(colorProgram_);
  glUniformMatrix4fv(colorViewProjection_, 1, GL_FALSE, viewProjection.m);
  glBindVertexArray(streamVao_);
  for (const Packet2DBatch& b : batches) {
    if (b.blend == Blend2D::Additive)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The setting is left as the last batch had it; DrawLines and the next Render set their own.
    if (b.depthTest)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, TextureName(b.texture));
    // With an index buffer bound, the pointer argument is a byte offset: firstIndex 6 starts at
    // byte 24. The cast comes before the multiplication, so the product has pointer width.
    glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(b.firstIndex) * 4));
  }
}

// first and count are in vertices of the stream buffer, two to a segment, and no indices are used.
// The white texture leaves the vertex colours as they are.
void Gles3Backend::DrawLines(GLint first, GLsizei count, const Matrix4x4& viewProjection) {
  if (count == 0) return;
  glUseProgram(colorProgram_);
  glUniformMatrix4fv(colorViewProjection_, 1, GL_FALSE, viewProjection.m);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Lines ignore depth, so world lines show through the meshes in front of them.
  glDisable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, white_);
  glBindVertexArray(streamVao_);
  glDrawArrays(GL_LINES, first, count);
}

void Gles3Backend::Render(const FramePacket& packet) {
  // Comes first because the passes below use the framebuffer and size it sets.
  EnsureTargets(packet.width, packet.height);
  // The 2D pass leaves depth testing in either state, so the state the mesh passes need is set
  // afresh each frame. A scissor test left on would also clip the clears and the resolve.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Triangles that appear clockwise on screen are front faces; the others are culled, in the
  // shadow pass too.
  glFrontFace(GL_CW);
  // The lit shader samples this map, so it has to be filled before any mesh is drawn.
  DrawShadowMap(packet);

  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  // DrawShadowMap left the viewport at the size of its map.
  glViewport(0, 0, width_, height_);
  const Color& c = packet.view.clearColor;
  glClearColor(c.r, c.g, c.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawMeshes(packet, packet.opaque, false);
  glEnable(GL_BLEND);
  DrawMeshes(packet, packet.transparent, true);

  // 2D geometry and lines share one stream buffer: triangles first, then the two line lists.
  stream_.assign(packet.vertices.begin(), packet.vertices.end());
  // Triangles go first so that the packet's indices, which count from its own vertices, stay
  // valid. With 100 such vertices and 20 world line vertices, world lines start at 100 and overlay
  // lines at 120.
  const auto worldLinesFirst = GLint(stream_.size());
  stream_.insert(stream_.end(), packet.worldLines.begin(), packet.worldLines.end());
  const auto overlayLinesFirst = GLint(stream_.size());
  stream_.insert(stream_.end(), packet.overlayLines.begin(), packet.overlayLines.end());
  // 2D triangles are drawn whichever way they wind.
  glDisable(GL_CULL_FACE);
  // 2D batches may test depth but do not write it, so their order alone decides which covers
  // which.
  glDepthMask(GL_FALSE);
  if (!stream_.empty()) {
    // Needed before the index upload: GL_ELEMENT_ARRAY_BUFFER means streamIbo_ only while this
    // vertex array is bound.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // glBufferData replaces the whole store, so the driver need not wait for draws still reading
    // the last frame's data.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stream_.size() * sizeof(UIVertex)), stream_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(packet.indices.size() * 4), packet.indices.data(), GL_STREAM_DRAW);
    // Maps x from 0 to the frame's width and y from 0 to its height, so overlay coordinates are in
    // frame pixels, not window pixels.
    const Matrix4x4 screen = Matrix4x4::Ortho(0.0f, float(width_), 0.0f, float(height_), -1.0f, 1.0f);
    Draw2D(packet.worldBatches, packet.view.viewProjection);
    DrawLines(worldLinesFirst, GLsizei(packet.worldLines.size()), packet.view.viewProjection);
    Draw2D(packet.overlayBatches, screen);
    DrawLines(overlayLinesFirst, GLsizei(packet.overlayLines.size()), screen);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  // Copies the multisampled picture into the plain texture, merging the samples. Such a blit
  // cannot scale, so both rectangles are the same, and both sides are GL_RGBA8.
  if (sceneFbo_ != resolveFbo_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(0);
  hasFrame_ = true;
}

// Reads the last rendered frame at its own size, whatever size Present scaled it to. Rows keep
// GL's order, bottom row first.
bool Gles3Backend::ReadPixels(PixelImage& out) {
  if (!hasFrame_) return false;
  out.width = width_;
  out.height = height_;
  // The factors are widened before they are multiplied, so the byte count does not overflow an
  // int.
  out.rgba.resize(size_t(width_) * size_t(height_) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The target's alpha holds blending leftovers; a screenshot is opaque.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return glGetError() == GL_NO_ERROR;
}

void Gles3Backend::Present(int drawableWidth, int drawableHeight) {
  if (!hasFrame_ || drawableWidth <= 0 || drawableHeight <= 0) return;
  // Letterbox: the largest rect of the frame's aspect that fits, centred.
  const float scale = std::min(float(drawableWidth) / float(width_), float(drawableHeight) / float(height_));
  // Truncation could bring a very thin frame to 0 pixels, so each side is kept at 1 or more.
  const int w = std::max(1, int(float(width_) * scale)), h = std::max(1, int(float(height_) * scale));
  const int x = (drawableWidth - w) / 2, y = (drawableHeight - h) / 2;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both the clear and the blit obey the scissor test.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawableWidth, drawableHeight);
  // Bars only where the frame leaves room: a full-window frame overwrites every pixel anyway.
  if (w != drawableWidth || h != drawableHeight) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  // Scaling and linear filtering are allowed here because resolveFbo_ has one sample per pixel.
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

// Looks for a name anywhere in the text, with case counting. Init uses the answer to settle the
// Auto quality.
bool IsSoftwareRenderer(std::string_view glRenderer) {
  // Mesa names its rasterisers in the renderer text (also under zink or virgl wrappers that run on them).
  for (std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

// The switch has no default label, so compilers can warn when a new quality is missing. Auto, and
// any value outside the enum, comes out as "auto".
std::string_view RenderQualityName(RenderQuality quality) {
  switch (quality) {
    case RenderQuality::Low:
      return "low";
    case RenderQuality::High:
      return "high";
    case RenderQuality::Auto:
      break;
  }
  return "auto";
}

Result<std::unique_ptr<RenderBackend>> CreateGles3Backend(const Gles3BackendDef& def) {
  auto backend = std::make_unique<Gles3Backend>(def);
  // Returning here destroys the backend, and its destructor frees whatever Init had made. The
  // caller gets either a backend ready to draw or the reason there is none.
  if (const Result<void> ready = backend->Init(); ready.HasError()) return ready.GetFailure();
  return backend;
}

}  // namespace engine
