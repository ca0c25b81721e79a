// A stage-like frame (40 lit meshes with shadows, 200 UI widgets, 2,000 glyph quads) at 1080x1920
// offscreen, through the render server vs a minimal raw GL loop drawing the same triangles with the
// same shaders, targets and passes.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/common/ratio.h"
#include "engine/render/gles3/detail/gl_shaders.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer_setup.h"

namespace {

using namespace engine;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kFramesPerRound = 3;

// One entry feeds both sides: the server gets its data and colour through ids, RawGl uploads the
// same arrays itself. Its position in the vector is the key that ties the two together.
struct StageMesh {
  MeshData data;
  Matrix4x4 model;
  Color color;
  bool castShadows;
};

std::vector<StageMesh> BuildStage() {
  std::vector<StageMesh> out;
  // The ground takes index 0 and casts no shadow; the 39 shapes after it do, which makes 40
  // meshes.
  out.push_back({MakePrimitive({.shape = PrimitiveShape::Plane, .size = {30, 1, 30}}), Matrix4x4::Identity(),
                 Color::FromBytes(244, 226, 198), false});
  const PrimitiveShape shapes[] = {PrimitiveShape::RoundedBox, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                   PrimitiveShape::Cylinder};
  for (int i = 0; i < 39; ++i) {
    // Six columns centred on x = 0, with rows running away along z. The last shape, i = 38, is in
    // column 2 and row 6, so x = -0.7 and z = 6.4.
    const float x = float(i % 6) * 1.4f - 3.5f, z = float(i / 6) * 1.4f - 2.0f;
    // The colour bytes stay in range for the whole loop: i = 38 gives 120 + 114 = 234 and 200 - 76
    // = 124. More shapes would in time wrap the casts.
    out.push_back({MakePrimitive({.shape = shapes[i % 4], .size = {0.8f, 1.0f, 0.8f}}),
                   Matrix4x4::TRS({x, 0.55f, z}, Quaternion::Euler(0, float(i) * 17, 0), Vector3::One()),
                   Color::FromBytes(uint8_t(120 + i * 3), uint8_t(200 - i * 2), 170), true});
  }
  return out;
}

// 200 widget panels and 2,000 glyph-sized quads; two textures, as a UI screen has.
UIDrawList BuildUi(TexturePtr atlas) {
  UIDrawList list;
  // Appends four corners and two triangles that share the diagonal from the first corner to the
  // third. Indices count from the start of the whole vertex array, so base has to be read before
  // the corners are added.
  auto quad = [&](float x, float y, float w, float h, Color32 c) {
    const auto base = uint32_t(list.vertices.size());
    list.vertices.push_back({{x, y, 0}, {0, 0}, c});
    list.vertices.push_back({{x + w, y, 0}, {1, 0}, c});
    list.vertices.push_back({{x + w, y + h, 0}, {1, 1}, c});
    list.vertices.push_back({{x, y + h, 0}, {0, 1}, c});
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  // Ten panels a row and 20 rows; the last starts at (960, 1750) and ends at (1056, 1810), inside
  // the 1080x1920 target.
  for (int i = 0; i < 200; ++i) quad(float(i % 10) * 105 + 15, float(i / 10) * 90 + 40, 96, 60, {255, 255, 255, 120});
  list.batches.push_back({nullptr, 0, uint32_t(list.indices.size())});
  // Taken before the glyphs are added, this is where their batch begins: 200 panels times 6
  // indices is 1200. The batch's count is then the 12,000 indices that follow.
  const auto glyphsFirst = uint32_t(list.indices.size());
  for (int i = 0; i < 2000; ++i) quad(float(i % 50) * 21 + 20, float(i / 50) * 44 + 60, 18, 26, {60, 50, 80, 255});
  list.batches.push_back({std::move(atlas), glyphsFirst, uint32_t(list.indices.size()) - glyphsFirst});
  return list;
}

// The same work written straight against GL: no handles, sorting, culling or batching logic. It
// draws the meshes the server drew (after its culling), in the server's order, so both shade the
// same triangles and pixels.
class RawGl {
 public:
  // Creates everything that lasts between frames, so that Frame only sets state, uploads the UI
  // and draws. It needs the server's GL context to be current. The packet and the draw order are
  // copied, but the UI list is kept by pointer and must outlive this object.
  RawGl(const std::vector<StageMesh>& stage, const std::vector<size_t>& drawn, const UIDrawList& ui,
        const FramePacket& reference)
      : packet_(reference), drawn_(drawn) {
    // The high quality the server draws by default: 3x3 shadow taps. The server built the same
    // programs in this context, so these builds cannot fail.
    lit_ = gles3::BuildProgram(true, gles3::kLitVertex, gles3::LitFragment(1).c_str()).Get();
    shadow_ = gles3::BuildProgram(true, gles3::kShadowVertex, gles3::kShadowFragment).Get();
    color_ = gles3::BuildProgram(true, gles3::kColorVertex, gles3::kColorFragment).Get();
    for (const StageMesh& m : stage) {
      Mesh g{};
      glGenVertexArrays(1, &g.vao);
      // The vertex array has to be bound first, because it records the index buffer binding and,
      // at each glVertexAttribPointer call, the vertex buffer bound then. Frame can later restore
      // all of it with one bind.
      glBindVertexArray(g.vao);
      GLuint b[2];
      glGenBuffers(2, b);
      glBindBuffer(GL_ARRAY_BUFFER, b[0]);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.data.vertices.size() * sizeof(MeshVertex)), m.data.vertices.data(), GL_STATIC_DRAW);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b[1]);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.data.indices.size() * 4), m.data.indices.data(), GL_STATIC_DRAW);
      for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
      // The offsets 0, 12 and 24 are written by hand: two attributes of three 4-byte floats, then
      // one of two. A change to the layout of MeshVertex must be repeated here.
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(12));
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(24));
      g.count = GLsizei(m.data.indices.size());
      g.model = m.model;
      // The inverse transpose keeps normals perpendicular to their surface even under uneven
      // scale. Working it out here keeps the matrix inversion out of the timed frame.
      g.normal = m.model.Inverse().Transposed();
      g.color = m.color;
      g.casts = m.castShadows;
      meshes_.push_back(g);
    }
    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(12));
    // The colour's four bytes start after 12 + 8 bytes of floats, and GL_TRUE scales each from
    // 0-255 to 0-1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex), reinterpret_cast<void*>(20));
    glBindVertexArray(0);
    ui_ = &ui;
    // Two texture names with the same white pixel, so that the panel batch and the glyph batch
    // each bind a different texture.
    glGenTextures(2, textures_);
    const uint8_t white[4] = {255, 255, 255, 255};
    for (GLuint t : textures_) {
      glBindTexture(GL_TEXTURE_2D, t);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 2048, 2048, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // The default minifying filter reads mipmaps, and this texture has only level 0, so it would
    // count as incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With the compare mode on, a shadow sampler returns the result of the depth test instead of
    // the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // This framebuffer has no colour attachment, so colour output is turned off for it.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    GLuint rb[2];
    glGenRenderbuffers(2, rb);
    glGenFramebuffers(1, &sceneFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
    // Colour and depth both use 4 samples; a framebuffer whose attachments differ in sample count
    // is incomplete and cannot be drawn to.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH24_STENCIL8, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
    // A single-sampled target for the resolve at the end of Frame. Its name is not kept, since
    // Frame reaches it through resolveFbo_.
    GLuint resolveColor;
    glGenTextures(1, &resolveColor);
    glBindTexture(GL_TEXTURE_2D, resolveColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Draws the depth seen from the light, then the lit meshes that read it, then the UI on top, and
  // last resolves the samples. The server draws in the same context between calls, so the state
  // the first passes need is set again each time.
  void Frame() {
    const FramePacket& p = packet_;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Clockwise triangles count as front faces here, the reverse of GL's default; with culling on,
    // the wrong setting would drop the sides facing the camera.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so it must be on before the shadow map and the scene depth are
    // cleared.
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, 2048, 2048);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(shadow_);
    glUniformMatrix4fv(glGetUniformLocation(shadow_, "uLightViewProjection"), 1, GL_FALSE, p.lightViewProjection.m);
    const GLint shadowModel = glGetUniformLocation(shadow_, "uModel");
    // Goes through all the casters, not just drawn_: a mesh outside the camera's view can still
    // throw a shadow into it.
    for (const Mesh& m : meshes_)
      if (m.casts) {
        glUniformMatrix4fv(shadowModel, 1, GL_FALSE, m.model.m);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
      }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.77f, 0.89f, 0.96f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(lit_);
    auto u = [&](const char* n) { return glGetUniformLocation(lit_, n); };
    glUniformMatrix4fv(u("uViewProjection"), 1, GL_FALSE, p.view.viewProjection.m);
    glUniformMatrix4fv(u("uLightViewProjection"), 1, GL_FALSE, p.lightViewProjection.m);
    glUniform3f(u("uLightDir"), p.light.direction.x, p.light.direction.y, p.light.direction.z);
    glUniform3f(u("uLightColor"), 1, 0.96f, 0.9f);
    glUniform3f(u("uSkyAmbient"), 0.7f, 0.77f, 0.88f);
    glUniform3f(u("uGroundAmbient"), 0.59f, 0.52f, 0.47f);
    glUniform3f(u("uCameraPos"), p.view.position.x, p.view.position.y, p.view.position.z);
    // The width of one shadow map texel in texture coordinates; it has to follow the map's size of
    // 2048.
    glUniform1f(u("uShadowTexel"), 1.0f / 2048);
    glUniform1f(u("uLit"), 1);
    glUniform1f(u("uSmoothness"), 0.35f);
    glUniform2f(u("uUvScale"), 1, 1);
    // The sampler is pointed at unit 1, where the shadow map is bound next. Unit 0 is made active
    // again afterwards, so the UI's texture binds further down land there.
    glUniform1i(u("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_[0]);
    // Looked up once before the loop, because these four are set again for each mesh.
    const GLint model = u("uModel"), normal = u("uNormalMatrix"), color = u("uColor"), strength = u("uShadowStrength");
    for (size_t i : drawn_) {
      const Mesh& m = meshes_[i];
      glUniformMatrix4fv(model, 1, GL_FALSE, m.model.m);
      glUniformMatrix4fv(normal, 1, GL_FALSE, m.normal.m);
      glUniform4f(color, m.color.r, m.color.g, m.color.b, m.color.a);
      glUniform1f(strength, 0.55f);
      glBindVertexArray(m.vao);
      glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
    }
    // The UI ignores depth, so the order of its list alone decides what covers what: the glyph
    // batch comes after the panels and lands on top.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque target stays opaque. A panel with alpha 120/255
    // = 0.47 over 1 gives 0.47 + 0.53 = 1; the colour factors would give 0.47 x 0.47 + 0.53 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(color_);
    const Matrix4x4 screen = Matrix4x4::Ortho(0, kWidth, 0, kHeight, -1, 1);
    glUniformMatrix4fv(glGetUniformLocation(color_, "uViewProjection"), 1, GL_FALSE, screen.m);
    glBindVertexArray(uiVao_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ui_->vertices.size() * sizeof(UIVertex)), ui_->vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ui_->indices.size() * 4), ui_->indices.data(), GL_STREAM_DRAW);
    for (size_t i = 0; i < ui_->batches.size(); ++i) {
      glBindTexture(GL_TEXTURE_2D, textures_[i % 2]);
      // With an index buffer bound, the last argument is a byte offset, hence 4 bytes per index:
      // the glyph batch starts at 1200 x 4 = 4800.
      glDrawElements(GL_TRIANGLES, GLsizei(ui_->batches[i].indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(uintptr_t(ui_->batches[i].firstIndex) * 4));
    }
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // Copying from a 4-sample to a single-sample framebuffer averages the samples. GL requires
    // both rectangles to have the same size for that.
    glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

 private:
  struct Mesh {
    GLuint vao;
    GLsizei count;
    Matrix4x4 model, normal;
    Color color;
    bool casts;
  };
  FramePacket packet_;
  std::vector<size_t> drawn_;
  GLuint lit_ = 0, shadow_ = 0, color_ = 0, uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0, textures_[2] = {};
  GLuint shadowMap_ = 0, shadowFbo_ = 0, sceneFbo_ = 0, resolveFbo_ = 0;
  std::vector<Mesh> meshes_;
  // Borrowed from the constructor's caller, and read again in each Frame.
  const UIDrawList* ui_ = nullptr;
};

}  // namespace

int main() {
  // Comes before any other GL work, since RawGl uses the context made here.
  Result<RendererSetup> made = CreateHeadlessRenderer({.width = kWidth, .height = kHeight}, true);
  if (made.HasError()) {
    std::fprintf(stderr, "bench_render_frame: %s\n", made.GetError().c_str());
    return 1;
  }
  const RendererSetup setup = std::move(made).Get();
  RenderServer& server = *setup.server;
  const std::vector<StageMesh> stage = BuildStage();
  std::vector<MeshId> meshes;
  std::vector<MaterialId> materials;
  // Stage, meshes and materials share one index, which both the draw loop and the search for the
  // drawn meshes rely on.
  for (const StageMesh& m : stage) {
    meshes.push_back(server.CreateMesh(m.data));
    materials.push_back(server.CreateMaterial({.color = m.color}));
  }
  auto atlas = std::make_shared<Texture>(512, 512);
  const UIDrawList ui = BuildUi(atlas);
  const Quaternion camRot = Quaternion::Euler(28, 0, 0);
  const Vector3 camPos{0, 5, -9};
  // The cast keeps the aspect ratio in floating point: 1080 / 1920 is 0.5625, where integer
  // division would give 0.
  const RenderView view{.viewProjection = MakeViewProjection(camPos, camRot, 50, float(kWidth) / kHeight, 0.3f, 100),
                        .position = camPos,
                        .rotation = camRot};
  auto ours = [&] {
    for (int f = 0; f < kFramesPerRound; ++f) {
      server.BeginFrame(view);
      for (size_t i = 0; i < stage.size(); ++i)
        server.DrawMesh({.mesh = meshes[i], .material = materials[i], .localToWorld = stage[i].model,
                         .castShadows = stage[i].castShadows});
      server.DrawCanvas(ui);
      server.EndFrame();
      // Waits until the GPU is done, so the time covers the drawing and not just the issuing of
      // commands. The baseline does the same.
      glFinish();
    }
  };
  // One frame must run before RawGl is built: it fills the packet from which the baseline takes
  // its matrices, light and list of meshes.
  ours();
  std::vector<size_t> drawn;
  // Turns each mesh id in the packet back into its stage index. Only ids from meshes are ever
  // submitted; an id that was not found would give 40, one past the end of RawGl's meshes.
  for (const PacketMesh& m : server.LastFramePacket().opaque)
    drawn.push_back(size_t(std::find(meshes.begin(), meshes.end(), m.mesh) - meshes.begin()));
  RawGl raw(stage, drawn, ui, server.LastFramePacket());
  auto baseline = [&] {
    for (int f = 0; f < kFramesPerRound; ++f) {
      raw.Frame();
      glFinish();
    }
  };
  std::printf("# %d triangles per frame, %d meshes drawn\n", server.LastFrameStats().triangles,
              server.LastFrameStats().meshesDrawn);
  bench::RatioResult r = bench::CompareRatio("render_frame", ours, baseline, 9);
  std::printf("# frame %.2f ms at %dx%d on %s\n", r.oursSeconds * 1e3 / kFramesPerRound, kWidth, kHeight,
              server.BackendDescription().c_str());
  return 0;
}
