// Small fixed scenes rendered headless through the GL ES 3 backend and compared with reference
// PNGs in reference/ (the browser build's in reference/web/). PRANKPOSE_UPDATE_REFERENCES=1
// rewrites the references instead (look at them!).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/image/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/gles3/detail/gl_shaders.h"
#include "engine/render/gles3/gles3_backend.h"
#include "engine/render/headless_gl_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer_setup.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/font.h"
#include "engine/ui/text_generator.h"
#include "engine/ui/ui_mesh.h"
#include "tests/support/source_path.h"
#include "tests/support/browser_skip.h"

namespace engine {
namespace {

// Used for the render target and for the camera's aspect. Changing either makes every stored
// reference fail, since pictures of different size do not match.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// A browser draws through WebGL 2 on SwiftShader, whose rounding and filtering differ from Mesa's
// llvmpipe: its pictures are references of their own.
std::filesystem::path Reference(const std::string& name) {
#if defined(__EMSCRIPTEN__)
  return test::SourcePath("tests/engine/render/reference/web") / (name + ".png");
#else
  return test::SourcePath("tests/engine/render/reference") / (name + ".png");
#endif
}

// Driver noise (rounding in llvmpipe, filtering) stays far below these; a moved, missing or
// recoloured object goes far above them.
struct Tolerance {
  int perPixel = 40;
  double maxFractionOver = 0.01;
  double maxMean = 2.0;
};

// The two limits catch different changes. Of 270 * 480 = 129600 pixels at most 1296 may be over
// the tolerance, which catches a small object that moved. A shift of 10 in every channel puts no
// pixel over 40, but its mean of 10 is far above 2.
bool Matches(const ImageDiff& d, int64_t pixels, Tolerance t = {}) {
  return d.sizeMatches && double(d.pixelsOverTolerance) <= t.maxFractionOver * double(pixels) &&
         d.meanChannelDelta <= t.maxMean;
}

// The position and rotation are passed along beside the matrix built from them, so the two
// descriptions of the camera cannot disagree.
RenderView View(Vector3 position, Vector3 euler) {
  Quaternion r = Quaternion::Euler(euler);
  return {.viewProjection = MakeViewProjection(position, r, 50, float(kWidth) / kHeight, 0.1f, 50),
          .position = position,
          .rotation = r};
}

// A rounded box and a ball on a pale ground; resources live for this frame only.
void DrawLitSceneOn(RenderServer& s, Color boxColor) {
  MeshId plane = s.CreateMesh(MakePrimitive({.shape = PrimitiveShape::Plane, .size = {14, 1, 14}}));
  MeshId box = s.CreateMesh(MakePrimitive({.shape = PrimitiveShape::RoundedBox, .size = {1.3f, 1.3f, 1.3f},
                                          .cornerRadius = 0.18f}));
  MeshId sphere = s.CreateMesh(MakePrimitive({.shape = PrimitiveShape::Sphere, .segments = 48}));
  MaterialId ground = s.CreateMaterial({.color = Color::FromBytes(244, 226, 198), .smoothness = 0.1f});
  MaterialId mint = s.CreateMaterial({.color = Color::FromBytes(120, 214, 180), .smoothness = 0.6f});
  MaterialId coral = s.CreateMaterial({.color = boxColor, .smoothness = 0.45f});
  // Pitched 20 degrees down from 2.6 high and 6 back, the middle of the view passes 2.6 - 6 *
  // tan(20), about 0.4, above the ground at the origin.
  s.BeginFrame(View({0, 2.6f, -6.0f}, {20, 0, 0}));
  s.DrawMesh({.mesh = plane, .material = ground, .castShadows = false});
  // The centre is at 0.65, half the box's 1.3 height, so it stands on the plane.
  s.DrawMesh({.mesh = box,
              .material = coral,
              .localToWorld = Matrix4x4::TRS({-0.35f, 0.65f, 0.2f}, Quaternion::Euler(0, 35, 0), Vector3::One())});
  s.DrawMesh({.mesh = sphere, .material = mint, .localToWorld = Matrix4x4::TRS({0.9f, 0.45f, -1.0f}, {}, {0.9f, 0.9f, 0.9f})});
  s.EndFrame();
  // Released only after EndFrame. Callers read the pixels after this returns, so freeing the
  // resources must leave the finished picture as it is.
  for (MaterialId m : {ground, mint, coral}) s.DestroyMaterial(m);
  for (MeshId m : {plane, box, sphere}) s.DestroyMesh(m);
}

// Compares the server's last frame with the reference, or rewrites it in update mode; the actual
// frame lands in the temp folder on a mismatch so it can be looked at.
void ExpectFrameMatchesReference(RenderServer& server, const std::string& name) {
  PixelImage actual;
  // A failed ASSERT leaves this function only; the calling test carries on after it.
  ASSERT_TRUE(server.ReadPixels(actual));
  const std::filesystem::path ref = Reference(name);
  // An unset variable gives a null pointer, so that is tested before a string is made from it.
  // Only the exact value 1 turns update mode on.
  if (const char* update = std::getenv("PRANKPOSE_UPDATE_REFERENCES"); update && std::string(update) == "1") {
    ASSERT_FALSE(WritePng(actual, ref.string()).HasError());
    // Update mode compares nothing, so such a run says nothing about whether the picture is right.
    return;
  }
  const Result<PixelImage> expected = ReadImageFile(ref.string());
  // A missing reference is a failure; it is not quietly created.
  ASSERT_FALSE(expected.HasError()) << expected.GetError();
  ImageDiff d = CompareImages(actual, expected.Get(), Tolerance{}.perPixel);
  // Widening the first factor makes the whole product 64 bits wide.
  const bool ok = Matches(d, int64_t(actual.width) * actual.height);
  if (!ok) {
    const auto out = std::filesystem::temp_directory_path() / "prankpose-render-test";
    std::filesystem::create_directories(out);
    (void)WritePng(actual, (out / (name + ".actual.png")).string());
  }
  EXPECT_TRUE(ok) << name << ": " << d.pixelsOverTolerance << " pixels over, mean " << d.meanChannelDelta
                  << ", max " << d.maxChannelDelta;
}

class Screenshot : public ::testing::Test {
 protected:
  // Runs once for the suite, so its tests share one context and one server. Whatever a test
  // creates on that server stays until the test destroys it.
  static void SetUpTestSuite() {
    // Leaves both pointers null. SetUp then skips each test before it looks at them.
    if (testing_support::WithoutAPage()) return;
    Result<RendererSetup> made = CreateHeadlessRenderer({.width = kWidth, .height = kHeight}, true);
    ASSERT_FALSE(made.HasError()) << made.GetError();
    setup_ = new RendererSetup(std::move(made).Get());
    ASSERT_NE(setup_->headlessContext, nullptr);
    // Borrowed from setup_, which owns it, so both are cleared together at the end.
    server_ = setup_->server.get();
  }
  static void TearDownTestSuite() {
    delete setup_;
    setup_ = nullptr;
    server_ = nullptr;
  }
  void SetUp() override {
    // The skip has to come before the null check, or a run without a page would fail instead of
    // being skipped.
    SKIP_WITHOUT_A_PAGE("WebGL 2");
    ASSERT_NE(server_, nullptr);
  }



  void DrawLitScene(Color boxColor) { DrawLitSceneOn(*server_, boxColor); }

  // Corners go clockwise from the top left with y pointing up. The texture coordinates stay at
  // zero, as these rectangles are plain colour.
  static void AddRect(UIMesh& mesh, Rect r, Color32 c) {
    mesh.AddQuad({UIVertex{{r.XMin(), r.YMax(), 0}, {}, c}, UIVertex{{r.XMax(), r.YMax(), 0}, {}, c},
                  UIVertex{{r.XMax(), r.YMin(), 0}, {}, c}, UIVertex{{r.XMin(), r.YMin(), 0}, {}, c}});
  }

  // Appends a mesh as one batch of a canvas.
  static void AddBatch(UIDrawList& canvas, const UIMesh& mesh, TexturePtr texture) {
    // Both offsets are taken before anything is appended. A mesh numbers its vertices from 0, so
    // after 16 earlier vertices its index 0 must become 16.
    const auto base = uint32_t(canvas.vertices.size());
    const auto first = uint32_t(canvas.indices.size());
    canvas.vertices.insert(canvas.vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    for (uint32_t i : mesh.Indices()) canvas.indices.push_back(base + i);
    canvas.batches.push_back({.texture = std::move(texture), .firstIndex = first, .indexCount = uint32_t(mesh.IndexCount())});
  }

  static void ExpectMatchesReference(const std::string& name) { ExpectFrameMatchesReference(*server_, name); }

  static RendererSetup* setup_;
  static RenderServer* server_;
};

RendererSetup* Screenshot::setup_ = nullptr;
RenderServer* Screenshot::server_ = nullptr;

TEST_F(Screenshot, LitBoxOnAPlane) {
  DrawLitScene(Color::FromBytes(255, 128, 112));
  ExpectMatchesReference("lit_box_on_plane");
}

// Its own suite: the low-quality renderer needs its own context, and the fixture's must stay current.
TEST(ScreenshotQuality, LowDrawsTheSceneWithoutMultisamplingAndSaysSo) {
  SKIP_WITHOUT_A_PAGE("WebGL 2");
  PixelImage high;
  {
    // The inner scope destroys this renderer and its context before the low-quality one is
    // created; only the pixels in high outlive it.
    Result<RendererSetup> made = CreateHeadlessRenderer({.width = kWidth, .height = kHeight}, true);
    ASSERT_FALSE(made.HasError()) << made.GetError();
    const RendererSetup setup = std::move(made).Get();
    EXPECT_TRUE(setup.server->BackendDescription().ends_with("| high quality")) << setup.server->BackendDescription();
    DrawLitSceneOn(*setup.server, Color::FromBytes(255, 128, 112));
    ASSERT_TRUE(setup.server->ReadPixels(high));
  }
  Result<RendererSetup> made =
      CreateHeadlessRenderer({.width = kWidth, .height = kHeight}, true, {.quality = RenderQuality::Low});
  ASSERT_FALSE(made.HasError()) << made.GetError();
  const RendererSetup setup = std::move(made).Get();
  EXPECT_TRUE(setup.server->BackendDescription().ends_with("| low quality")) << setup.server->BackendDescription();
  DrawLitSceneOn(*setup.server, Color::FromBytes(255, 128, 112));
  // Low quality has a reference of its own, because its unsmoothed edges are not meant to match
  // the other picture.
  ExpectFrameMatchesReference(*setup.server, "lit_box_on_plane_low");
  // The same picture, but its edges are not smoothed: some pixels must differ from the high one.
  PixelImage low;
  ASSERT_TRUE(setup.server->ReadPixels(low));
  EXPECT_NE(low.rgba, high.rgba);
}

TEST(RenderQuality, SoftwareRasterisersAreToldFromHardwareByTheirRendererName) {
  // The name has to be found anywhere in the text, as zink and ANGLE wrap it in their own. LLVM
  // alone proves nothing, since the AMD hardware driver mentions it too. An empty name counts as
  // hardware.
  const std::pair<const char*, bool> cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (NVIDIA GeForce GTX 1060)", false},
      {"", false},
  };
  for (const auto& [name, software] : cases) EXPECT_EQ(IsSoftwareRenderer(name), software) << name;
}

// The desktop fallback runs the same shaders behind its own preamble; it must draw the same picture.
TEST(ScreenshotDesktopGl, CoreProfileDrawsWhatEsDraws) {
  SKIP_IN_BROWSER_BUILD("a browser has only OpenGL ES 3 (WebGL 2)");
  // Declared before the backend and the server, so it is destroyed after them and the context is
  // still there while they clean up.
  const Result<std::unique_ptr<HeadlessGlContext>> context = HeadlessGlContext::Create(GlFlavor::DesktopCore33);
  ASSERT_FALSE(context.HasError()) << context.GetError();
  Result<std::unique_ptr<RenderBackend>> backend = CreateGles3Backend();
  ASSERT_FALSE(backend.HasError()) << backend.GetError();
  // Makes sure the desktop profile is really in use; otherwise the test could pass by drawing with
  // ES again.
  EXPECT_NE(backend.Get()->Description().find("Core"), std::string::npos) << backend.Get()->Description();
  RenderServer server(std::move(backend).Get(), {.width = kWidth, .height = kHeight});
  DrawLitSceneOn(server, Color::FromBytes(255, 128, 112));
  PixelImage actual;
  ASSERT_TRUE(server.ReadPixels(actual));
  // Read directly and not through the helper, so update mode cannot replace the ES reference with
  // this picture.
  const Result<PixelImage> expected =
      ReadImageFile(Reference("lit_box_on_plane").string());
  ASSERT_FALSE(expected.HasError()) << expected.GetError();
  ImageDiff d = CompareImages(actual, expected.Get(), Tolerance{}.perPixel);
  EXPECT_TRUE(Matches(d, int64_t(kWidth) * kHeight)) << d.pixelsOverTolerance << " pixels over, mean " << d.meanChannelDelta;
}

// Guards the tolerances themselves: with limits too wide, a blue box would pass for the coral one.
// It avoids the helper, which would expect a match and, in update mode, would store the wrong
// colour as the reference.
TEST_F(Screenshot, ARecolouredBoxFailsTheComparison) {
  DrawLitScene(Color::FromBytes(90, 120, 255));
  PixelImage actual;
  ASSERT_TRUE(server_->ReadPixels(actual));
  const Result<PixelImage> expected =
      ReadImageFile(Reference("lit_box_on_plane").string());
  ASSERT_FALSE(expected.HasError()) << expected.GetError();
  EXPECT_FALSE(Matches(CompareImages(actual, expected.Get(), Tolerance{}.perPixel), int64_t(kWidth) * kHeight));
}

TEST_F(Screenshot, UiPanelWithTextAndAButton) {
  // The text settings below hold a plain pointer to this font, so it has to stay alive until the
  // text is generated.
  const Result<FontPtr> font = Font::LoadFile(test::SourcePath("data/fonts/DejaVuSans.ttf").string());
  ASSERT_FALSE(font.HasError()) << font.GetError();
  UIDrawList canvas;
  UIMesh shapes, text;
  // Positions are in pixels from the bottom left, and later rectangles cover earlier ones, so the
  // order runs from the backdrop up to the button's edge.
  AddRect(shapes, {0, 0, kWidth, kHeight}, {255, 214, 170, 255});         // backdrop
  AddRect(shapes, {25, 140, 220, 220}, {255, 255, 255, 235});             // panel
  AddRect(shapes, {60, 165, 150, 50}, {86, 196, 120, 255});               // button
  AddRect(shapes, {60, 165, 150, 6}, {60, 150, 90, 255});                 // its lower edge
  const std::pair<const char*, TextSettings> lines[] = {
      {"Prank Pose", {.font = font.Get().get(), .fontSize = 30, .alignment = TextAnchor::MiddleCenter,
                      .color = {70, 60, 90, 255}, .extents = {25, 290, 220, 50}}},
      {"Pick a pose, then tap", {.font = font.Get().get(), .fontSize = 15, .alignment = TextAnchor::MiddleCenter,
                                 .color = {120, 110, 130, 255}, .extents = {25, 245, 220, 40}}},
      {"PLAY", {.font = font.Get().get(), .fontSize = 24, .alignment = TextAnchor::MiddleCenter,
                .color = {255, 255, 255, 255}, .extents = {60, 168, 150, 47}}},
  };
  // All three lines go into one mesh, as they share the font's atlas and can be drawn as one
  // batch.
  for (const auto& [str, settings] : lines) GenerateText(str, settings, text);
  // The shapes come first so the text lands on top of them.
  AddBatch(canvas, shapes, nullptr);
  AddBatch(canvas, text, font.Get()->AtlasTexture());
  server_->BeginFrame(View({0, 0, -5}, {}));
  server_->DrawCanvas(canvas);
  server_->EndFrame();
  // One batch has no texture and the other has the atlas, so they cannot merge.
  EXPECT_EQ(server_->LastFrameStats().overlayBatches, 2);
  ExpectMatchesReference("ui_panel");
}

TEST_F(Screenshot, ParticleBurstFrame) {
  // The fixed seed makes the random speeds, sizes and lifetimes repeat from run to run, which a
  // stored picture depends on.
  ParticleEmitter burst({.maxParticles = 120,
                         .lifetime = {1.0f, 1.6f},
                         .speed = {1.5f, 3.5f},
                         .gravity = {0, -2.5f, 0},
                         .startSize = {0.25f, 0.45f},
                         .endSizeScale = 0.4f,
                         .startColor = Color::FromBytes(255, 226, 92),
                         .endColor = Color{1.0f, 0.45f, 0.7f, 0.0f},
                         .seed = 3});
  burst.Burst(120, {0, 1.5f, 0});
  // 24 fixed steps make 0.4 seconds, independent of the real clock. The shortest lifetime is 1
  // second, so all 120 particles are still alive.
  for (int i = 0; i < 24; ++i) burst.Update(1.0f / 60.0f);
  server_->BeginFrame(View({0, 1.5f, -6}, {}));
  server_->DrawParticles({.emitter = &burst});
  server_->EndFrame();
  ExpectMatchesReference("particle_burst");
}

TEST_F(Screenshot, TexturedTransparentUnlitSpritesAndAWorldCanvas) {
  RenderServer& s = *server_;
  std::vector<uint8_t> checker(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Squares of 8 pixels, two by two: (3, 3) gives 0 + 0 and is light, (9, 3) gives 1 and is
      // the other tint, (9, 9) gives 2 and is light again.
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      uint8_t* p = &checker[size_t(y * 16 + x) * 4];
      p[0] = light ? 250 : 214, p[1] = light ? 240 : 226, p[2] = light ? 226 : 240, p[3] = 255;
    }
  TextureId tiles = s.CreateTexture({.width = 16, .height = 16, .pixels = checker.data(), .byteCount = checker.size(),
                                     .mipmaps = true, .repeat = true});
  std::vector<uint8_t> ring(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // 15.5 is the middle of 32 pixels numbered from 0. Pixel (15, 5) is about 10.5 away and lies
      // on the ring; (15, 15) is 0.7 away and falls in the hole.
      const float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f);
      ring[size_t(y * 32 + x)] = d > 9 && d < 15 ? 255 : 0;
    }
  // R8 holds one byte per pixel, so 32 * 32 = 1024 bytes are the whole picture.
  TextureId ringTex = s.CreateTexture({.width = 32, .height = 32, .format = TextureFormat::R8, .pixels = ring.data(),
                                       .byteCount = ring.size()});
  MeshId plane = s.CreateMesh(MakePrimitive({.shape = PrimitiveShape::Plane, .size = {12, 1, 12}}));
  MeshId box = s.CreateMesh(MakePrimitive({.shape = PrimitiveShape::Box, .size = {1, 1.6f, 1}}));
  MeshId sphere = s.CreateMesh(MakePrimitive({.shape = PrimitiveShape::Sphere, .segments = 40}));
  MeshId cylinder = s.CreateMesh(MakePrimitive({.shape = PrimitiveShape::Cylinder, .size = {0.7f, 1.2f, 0.7f}}));
  // A uvScale of 6 takes the coordinates past 1, which is why the tile texture is created with
  // repeat on.
  MaterialId ground = s.CreateMaterial({.texture = tiles, .uvScale = {6, 6}, .smoothness = 0.05f});
  MaterialId red = s.CreateMaterial({.color = Color::FromBytes(236, 96, 96)});
  MaterialId glass = s.CreateMaterial({.color = {0.45f, 0.7f, 1.0f, 0.45f}, .blend = BlendMode::Transparent});
  MaterialId flat = s.CreateMaterial({.color = Color::FromBytes(255, 214, 90), .shading = Shading::Unlit});

  UIDrawList knob;
  knob.space = RenderMode::WorldSpace;
  // A canvas is laid out in pixel-sized numbers; the 0.01 scale turns the 60 wide rectangle into
  // 0.6 world units.
  knob.localToWorld = Matrix4x4::TRS({-0.2f, 1.2f, -0.6f}, {}, {0.01f, 0.01f, 0.01f});
  UIMesh quad;
  AddRect(quad, {-30, -30, 60, 60}, {255, 255, 255, 230});
  AddBatch(knob, quad, nullptr);

  s.BeginFrame(View({0, 2.4f, -5.5f}, {18, 0, 0}));
  s.DrawMesh({.mesh = plane, .material = ground, .castShadows = false});
  s.DrawMesh({.mesh = box, .material = red, .localToWorld = Matrix4x4::TRS({-0.2f, 0.8f, 0.4f}, Quaternion::Euler(0, 20, 0), Vector3::One())});
  s.DrawMesh({.mesh = sphere, .material = glass, .localToWorld = Matrix4x4::TRS({0.5f, 0.6f, -0.9f}, {}, {1.1f, 1.1f, 1.1f})});
  s.DrawMesh({.mesh = cylinder, .material = flat, .localToWorld = Matrix4x4::Translate({1.4f, 0.6f, 0.8f})});
  s.DrawSprite({.texture = ringTex, .color = Color::FromBytes(255, 110, 170), .localToWorld = Matrix4x4::TRS({-1.3f, 1.6f, -0.5f}, {}, {0.8f, 0.8f, 0.8f})});
  s.DrawCanvas(knob);
  s.EndFrame();
  EXPECT_EQ(s.LastFrameStats().meshesDrawn, 4);
  // The sprite uses the ring texture and the canvas none, so they stay two batches. The canvas is
  // in world space and therefore counts here and not among the overlays.
  EXPECT_EQ(s.LastFramePacket().worldBatches.size(), 2u);
  ExpectMatchesReference("materials_sprites_world_canvas");
  // The server belongs to the suite and lives on, so the test gives back what it created once the
  // picture has been compared.
  for (MaterialId m : {ground, red, glass, flat}) s.DestroyMaterial(m);
  for (MeshId m : {plane, box, sphere, cylinder}) s.DestroyMesh(m);
  s.DestroyTexture(tiles);
  s.DestroyTexture(ringTex);
}

TEST_F(Screenshot, SceneComponentsRenderAndTheRequestedFrameIsSaved) {
  Runtime runtime;
  // Built on the suite's server, so the frame the scene draws can also be read back through
  // server_ below.
  SceneRenderer scene(runtime, *server_);
  GameObject& cam = runtime.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  Camera* camera = cam.AddComponent<Camera>();
  camera->backgroundColor = Color::FromBytes(196, 226, 246);
  cam.GetTransform().SetPositionAndRotation({0, 2.6f, -6.0f}, Quaternion::Euler(20, 0, 0));
  GameObject& sun = runtime.CreateObject("Sun");
  sun.GetTransform().SetRotation(Quaternion::Euler(50, -30, 0));
  sun.AddComponent<Light>();
  GameObject& ground = runtime.CreateObject("Ground");
  MeshFilter* plane = ground.AddComponent<MeshFilter>();
  plane->shape = PrimitiveShape::Plane;
  plane->size = {14, 1, 14};
  MeshRenderer* groundLook = ground.AddComponent<MeshRenderer>();
  groundLook->color = Color::FromBytes(244, 226, 198);
  groundLook->castShadows = false;
  GameObject& prop = runtime.CreateObject("Prop");
  // Half the capsule's height of 1.4, so it stands on the ground.
  prop.GetTransform().SetPosition({0, 0.7f, 0});
  prop.AddComponent<MeshFilter>()->shape = PrimitiveShape::Capsule;
  prop.GetComponent<MeshFilter>()->size = {0.8f, 1.4f, 0.8f};
  prop.AddComponent<MeshRenderer>()->color = Color::FromBytes(150, 130, 230);

  const auto path = std::filesystem::temp_directory_path() / "prankpose_scene_frame2.png";
  // A file left by an earlier run would break the check that nothing has been written yet.
  std::filesystem::remove(path);
  scene.RequestScreenshot(2, path.string());
  for (int i = 0; i < 2; ++i) runtime.Frame(1.0f / 60.0f);
  EXPECT_FALSE(std::filesystem::exists(path));  // frames 0 and 1 are not asked for
  // The third call is frame 2, the one asked for.
  runtime.Frame(1.0f / 60.0f);
  EXPECT_TRUE(scene.ScreenshotErrors().empty());
  const Result<PixelImage> saved = ReadImageFile(path.string());
  // Removed before the assertions, so a failing one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_FALSE(saved.HasError()) << saved.GetError();
  PixelImage live;
  ASSERT_TRUE(server_->ReadPixels(live));
  // Exact equality is fair here: PNG loses nothing, and no frame has been drawn since the one that
  // was saved.
  EXPECT_EQ(saved.Get().rgba, live.rgba);
  ExpectMatchesReference("scene_components");
}

TEST_F(Screenshot, PixelRowsRunBottomFirstLikeScreenCoordinates) {
  UIDrawList canvas;
  UIMesh mesh;
  AddRect(mesh, {0, 0, 20, 10}, {255, 0, 0, 255});
  AddBatch(canvas, mesh, nullptr);
  // The view needs no camera matrix, as the overlay is placed in pixels. Black gives the pixels
  // outside the rectangle a red value of 0.
  server_->BeginFrame({.clearColor = Color::Black()});
  server_->DrawCanvas(canvas);
  server_->EndFrame();
  PixelImage img;
  ASSERT_TRUE(server_->ReadPixels(img));
  ASSERT_EQ(img.width, kWidth);
  // The red rectangle covers x 0 to 20 and y 0 to 10. One point lies inside it, one to its right
  // and one near the top of the picture; with the rows the other way up, the first and last would
  // swap.
  EXPECT_EQ(img.Pixel(5, 5)[0], 255);
  EXPECT_EQ(img.Pixel(25, 5)[0], 0);
  EXPECT_EQ(img.Pixel(5, kHeight - 5)[0], 0);
  // And a PNG keeps that orientation through a write and a read.
  const auto path = std::filesystem::temp_directory_path() / "prankpose_orientation.png";
  ASSERT_FALSE(WritePng(img, path.string()).HasError());
  const Result<PixelImage> back = ReadImageFile(path.string());
  std::filesystem::remove(path);
  ASSERT_FALSE(back.HasError());
  // PNG stores its top row first, so writing and reading both have to turn the rows round. Turning
  // them in only one of the two would show here.
  EXPECT_EQ(back.Get().rgba, img.rgba);
}

// A program that does not build says which stage failed, followed by the driver's log; the
// context stays usable for the next.
TEST_F(Screenshot, AProgramThatDoesNotBuildNamesTheStageThatFailed) {
  // These sources have no version or precision line, which a GLSL ES 3 fragment shader with float
  // outputs needs, so BuildProgram has to put them in front.
  const char* const vertex = "void main() { gl_Position = vec4(0.0); }";
  const char* const fragment = "out vec4 c; void main() { c = vec4(1.0); }";
  // Each case breaks one stage and leaves the rest valid, so the prefix can only come from that
  // stage.
  const struct {
    const char* vertex;
    const char* fragment;
    std::string_view expected;
  } cases[] = {
      {"void main() { gl_Position = nowhere; }", fragment, "vertex shader: "},
      {vertex, "out vec4 c; void main() { c = nowhere; }", "fragment shader: "},
      // Each stage compiles alone; the input the fragment reads comes from no vertex output.
      {vertex, "in vec4 vFrom; out vec4 c; void main() { c = vFrom; }", "link: "},
  };
  for (const auto& c : cases) {
    const Result<GLuint> built = gles3::BuildProgram(true, c.vertex, c.fragment);
    ASSERT_TRUE(built.HasError()) << c.expected;
    EXPECT_TRUE(built.GetError().starts_with(c.expected)) << built.GetError();
    // More text than the prefix means that the driver's log was attached.
    EXPECT_GT(built.GetError().size(), c.expected.size()) << "no driver log: " << built.GetError();
  }
  // Built after the three failures on the same context, which shows that they left nothing behind
  // that stops a good program.
  const Result<GLuint> good = gles3::BuildProgram(true, vertex, fragment);
  ASSERT_FALSE(good.HasError()) << good.GetError();
  EXPECT_NE(good.Get(), 0u);
  // The result is a bare GL name with no owner object, so the caller has to delete it.
  glDeleteProgram(good.Get());
}

}  // namespace
}  // namespace engine
