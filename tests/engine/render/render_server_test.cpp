/*
 * Submits meshes, canvases, sprites, particles and debug shapes to a RenderServer and checks what
 * comes out the other end: the frame packet, the frame's counters, the logged warnings and the
 * calls that reach the backend. The fixture gives the server a backend that only counts, and
 * shares one box mesh and two materials between tests. Draws belong between Begin and EndFrame,
 * and the packet and stats are read after EndFrame. One test at the end swaps in the null backend
 * instead.
 */
#include "engine/render/render_server.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

// Counts what reaches the GPU side, so upload and release rules can be checked without one.
class RecordingBackend final : public RenderBackend {
 public:
  // Kept apart from the backend because the server takes ownership of the backend through a
  // unique_ptr. The test reads these numbers without having to reach into the server.
  struct Counts {
    int meshesCreated = 0, meshesDestroyed = 0, texturesCreated = 0, texturesUpdated = 0, texturesDestroyed = 0;
  };
  explicit RecordingBackend(Counts& counts) : counts_(counts) {}
  // The comma expression bumps the counter and then yields true, so the server is told that the
  // upload worked.
  bool CreateMesh(uint32_t, const MeshData&) override { return ++counts_.meshesCreated, true; }
  void DestroyMesh(uint32_t) override { ++counts_.meshesDestroyed; }
  bool CreateTexture(uint32_t, const TextureDef&) override { return ++counts_.texturesCreated, true; }
  void UpdateTexture(uint32_t, const TextureDef&) override { ++counts_.texturesUpdated; }
  void DestroyTexture(uint32_t) override { ++counts_.texturesDestroyed; }
  void Render(const FramePacket&) override {}
  bool ReadPixels(PixelImage&) override { return false; }
  void Present(int, int) override {}
  std::string Description() const override { return "recording"; }

 private:
  // A reference into the fixture, so the counts have to outlive the server that owns this backend.
  Counts& counts_;
};

class RenderServerTest : public ::testing::Test {
 protected:
  // The 200 by 400 target has the same 0.5 aspect that Begin gives the projection.
  RenderServerTest() : server_(std::make_unique<RecordingBackend>(counts_), {.width = 200, .height = 400}) {
    box_ = server_.CreateMesh(MakePrimitive({}));
    opaque_ = server_.CreateMaterial({});
    glass_ = server_.CreateMaterial({.color = {1, 1, 1, 0.5f}, .blend = BlendMode::Transparent});
  }
  // Camera at the origin looking along +Z.
  void Begin() {
    server_.BeginFrame({.viewProjection = MakeViewProjection({}, {}, 60, 0.5f, 0.1f, 100)});
  }
  void DrawBoxAt(float z, MaterialId material, float x = 0) {
    server_.DrawMesh({.mesh = box_, .material = material, .localToWorld = Matrix4x4::Translate({x, 0, z})});
  }
  // Builds a canvas with one batch per quad and hands out the textures in turn: six quads over {a,
  // b} get a, b, a, b, a, b. The list must not be empty, since its size is the divisor; an
  // untextured canvas passes a single nullptr.
  static UIDrawList Quads(int count, const std::vector<TexturePtr>& textures, int sortingOrder = 0) {
    UIDrawList c;
    c.sortingOrder = sortingOrder;
    for (int i = 0; i < count; ++i) {
      auto base = uint32_t(c.vertices.size());
      // Quad i gets x values from 10 * i to 10 * i + 3. The corners lie on one line, which is
      // enough here because the tests look at counts and order, not at a picture.
      for (int k = 0; k < 4; ++k) c.vertices.push_back({{float(i * 10 + k), 0, 0}, {}, {}});
      // Two triangles share the diagonal from the first to the third corner. For the second quad
      // base is 4, giving 4, 5, 6 and 4, 6, 7.
      c.indices.insert(c.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      c.batches.push_back({.texture = textures[size_t(i) % textures.size()], .firstIndex = uint32_t(i * 6), .indexCount = 6});
    }
    return c;
  }

  // Declared before server_ so that it exists when the backend takes its reference, and is still
  // there while the server is destroyed, as members go in reverse order.
  RecordingBackend::Counts counts_;
  RenderServer server_;
  MeshId box_;
  MaterialId opaque_, glass_;
};

// Near opaque surfaces go first so they can hide what lies behind them; transparent ones go far to
// near because blending needs the background already drawn.
TEST_F(RenderServerTest, OpaqueDrawsFrontToBackAndTransparentBackToFront) {
  Begin();
  // The depths are submitted neither rising nor falling, so neither list can come out right
  // without a sort.
  for (float z : {20.0f, 5.0f, 50.0f, 10.0f}) {
    DrawBoxAt(z, opaque_);
    DrawBoxAt(z, glass_);
  }
  server_.EndFrame();
  const FramePacket& p = server_.LastFramePacket();
  std::vector<float> opaque, glass;
  for (const PacketMesh& m : p.opaque) opaque.push_back(m.model.GetPosition().z);
  for (const PacketMesh& m : p.transparent) glass.push_back(m.model.GetPosition().z);
  EXPECT_EQ(opaque, (std::vector<float>{5, 10, 20, 50}));
  EXPECT_EQ(glass, (std::vector<float>{50, 20, 10, 5}));
}

// An object out of view can still throw its shadow into view, so culling shortens the drawn list
// but not the caster list. The view is 60 degrees high with aspect 0.5, so at depth 10 it reaches
// 10 * tan(30) * 0.5, about 2.9, to each side. The unit box at x = 3 starts at 2.5 and stays; the
// one at x = 50 goes.
TEST_F(RenderServerTest, MeshesOutsideTheViewAreCulledButStillCastShadows) {
  Begin();
  DrawBoxAt(10, opaque_);
  DrawBoxAt(-10, opaque_);     // behind the camera
  DrawBoxAt(10, opaque_, 50);  // far to the right
  DrawBoxAt(10, opaque_, 3);   // partly in view at the right edge: kept
  server_.EndFrame();
  EXPECT_EQ(server_.LastFrameStats().meshesSubmitted, 4);
  EXPECT_EQ(server_.LastFrameStats().meshesDrawn, 2);
  EXPECT_EQ(server_.LastFramePacket().shadowCasters.size(), 4u);
  EXPECT_TRUE(server_.LastFramePacket().shadows);
}

TEST_F(RenderServerTest, ShadowFrustumHoldsEveryCaster) {
  Begin();
  DrawBoxAt(10, opaque_);
  DrawBoxAt(30, opaque_, -8);
  server_.EndFrame();
  const FramePacket& p = server_.LastFramePacket();
  for (const PacketMesh& m : p.shadowCasters) {
    // Bounds are taken in world space, after the model matrix, because the light's matrix starts
    // from world positions.
    Aabb world = TransformBounds(server_.MeshBounds(m.mesh), m.model);
    for (Vector3 corner : {world.min, world.max}) {
      Vector4 c = p.lightViewProjection * Vector4{corner, 1};
      // After the division by w the visible range is -1 to 1 on each axis, depth included.
      EXPECT_LE(std::fabs(c.x / c.w), 1.0f);
      EXPECT_LE(std::fabs(c.y / c.w), 1.0f);
      EXPECT_LE(std::fabs(c.z / c.w), 1.0f);
    }
  }
}

TEST_F(RenderServerTest, AWideReceiverNeitherWidensTheShadowMapNorFallsOutOfItsDepth) {
  // The default light comes down at a slant. A floor forty times a box's width under it.
  Begin();
  DrawBoxAt(10, opaque_);
  // The floor is 0.1 thick and centred at y = -1, so its top is at -0.95, the height tested below.
  // It receives the shadow but casts none, so it may stretch the light's depth range but not its
  // width.
  server_.DrawMesh({.mesh = box_, .material = opaque_,
                    .localToWorld = Matrix4x4::TRS({0, -1, 10}, Quaternion::Identity(), {40, 0.1f, 40}),
                    .castShadows = false});
  server_.EndFrame();
  const FramePacket& p = server_.LastFramePacket();
  ASSERT_TRUE(p.shadows);
  // Across the light the map spans the box alone (a unit box seen from any side is under two
  // units across), not the floor.
  const Vector4 left = p.lightViewProjection * Vector4{-0.5f, 0, 10, 1};
  const Vector4 right = p.lightViewProjection * Vector4{0.5f, 0, 10, 1};
  // The map is 2 wide in these coordinates. Stretched over the 40 unit floor, one unit would cover
  // only about 2 / 40 = 0.05, far below the limit.
  EXPECT_GT(std::fabs(right.x / right.w - left.x / left.w), 0.5f) << "the box fills the map";
  // The floor's point under the box is inside the depth range, so the box's shadow reaches it.
  const Vector4 under = p.lightViewProjection * Vector4{0, -0.95f, 10, 1};
  EXPECT_LE(std::fabs(under.z / under.w), 1.0f);
  EXPECT_LE(std::fabs(under.x / under.w), 1.0f);
}

TEST_F(RenderServerTest, StaleHandlesWarnAndDrawNothing) {
  LogCapture log;
  MeshId gone = server_.CreateMesh(MakePrimitive({.shape = PrimitiveShape::Sphere}));
  server_.DestroyMesh(gone);
  server_.DestroyMesh(gone);  // harmless twice
  // The freed slot is used again, with the same index but another generation. That difference
  // alone keeps the old handle from drawing the new mesh.
  MeshId reused = server_.CreateMesh(MakePrimitive({}));
  EXPECT_EQ(reused.index, gone.index);
  EXPECT_NE(reused.generation, gone.generation);
  Begin();
  server_.DrawMesh({.mesh = gone, .material = opaque_});
  server_.DrawMesh({.mesh = box_, .material = {}});
  server_.EndFrame();
  // Draws with a stale mesh or a null material are dropped before they are counted.
  EXPECT_EQ(server_.LastFrameStats().meshesSubmitted, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "mesh id is stale"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "material id is stale"));
  // The second DestroyMesh on the same handle must not reach the backend.
  EXPECT_EQ(counts_.meshesDestroyed, 1);
}

TEST_F(RenderServerTest, InvalidResourcesAreRefusedWithAWarning) {
  LogCapture log;
  MeshData broken = MakePrimitive({});
  // Far past the box's last vertex, so the mesh has to be refused before it is uploaded.
  broken.indices.back() = 10000;
  EXPECT_TRUE(server_.CreateMesh(broken).IsNull());
  uint8_t pixels[8] = {};
  // Four pixels at four bytes each need 16 bytes, and only 8 are offered.
  EXPECT_TRUE(server_.CreateTexture({.width = 2, .height = 2, .pixels = pixels, .byteCount = 8}).IsNull());
  EXPECT_TRUE(server_.CreateTexture({.width = 0, .height = 2}).IsNull());
  TextureId t = server_.CreateTexture({.width = 2, .height = 1, .pixels = pixels, .byteCount = 8});
  EXPECT_FALSE(t.IsNull());
  // 1 by 2 needs the same 8 bytes as 2 by 1, yet it is refused: an update has to keep the width
  // and height, not just the byte count.
  EXPECT_FALSE(server_.UpdateTexture(t, {.width = 1, .height = 2, .pixels = pixels, .byteCount = 8}));
  EXPECT_TRUE(server_.UpdateTexture(t, {.width = 2, .height = 1, .pixels = pixels, .byteCount = 8}));
  // One warning for each of the four refused calls; the two that succeed add none.
  EXPECT_EQ(log.Count(LogLevel::Warn), 4);
}

TEST_F(RenderServerTest, NeighbouringCanvasBatchesMergeOnlyWithTheSameTexture) {
  auto a = std::make_shared<Texture>(4, 4), b = std::make_shared<Texture>(4, 4);
  struct Case {
    const char* name;
    std::vector<TexturePtr> textures;
    size_t expectedBatches;
  };
  // Only neighbours may merge, because joining batches across another texture would change what is
  // drawn on top. With a and b alternating, all six quads therefore stay apart.
  const Case cases[] = {
      {"one texture", {a}, 1},
      {"alternating", {a, b}, 6},
      {"untextured", {nullptr}, 1},
  };
  for (const Case& c : cases) {
    Begin();
    server_.DrawCanvas(Quads(6, c.textures));
    server_.EndFrame();
    EXPECT_EQ(server_.LastFramePacket().overlayBatches.size(), c.expectedBatches) << c.name;
    // Merging joins batches but drops no geometry: 6 quads of 6 indices are 36 in each case.
    EXPECT_EQ(server_.LastFramePacket().indices.size(), 36u) << c.name;
  }
}

TEST_F(RenderServerTest, OverlayCanvasesDrawBySortingOrderThenCallOrder) {
  Begin();
  UIDrawList top = Quads(1, {nullptr}, 5), low = Quads(1, {nullptr}, -1), midA = Quads(1, {nullptr}, 0),
                 midB = Quads(1, {nullptr}, 0);
  // The z of the first vertex serves as a label that gives the canvas's expected place in the
  // result.
  top.vertices[0].position.z = 4;
  low.vertices[0].position.z = 1;
  midA.vertices[0].position.z = 2;
  midB.vertices[0].position.z = 3;
  for (const UIDrawList* c : {&top, &midA, &low, &midB}) server_.DrawCanvas(*c);
  server_.EndFrame();
  const FramePacket& p = server_.LastFramePacket();
  std::vector<float> order;
  // Each canvas adds one quad of six indices, so every sixth index leads to a canvas's first
  // vertex. midA and midB share order 0 and must keep the order of their calls.
  for (size_t i = 0; i < p.indices.size(); i += 6) order.push_back(p.vertices[p.indices[i]].position.z);
  EXPECT_EQ(order, (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(RenderServerTest, MalformedCanvasIsSkippedWithAWarning) {
  struct Case {
    const char* name;
    void (*breakIt)(UIDrawList&);
    const char* expected;
  };
  // Each case spoils one thing in a valid quad of 4 vertices and 6 indices: index 99 has no
  // vertex, 12 indices overrun the 6, and 4 is not a multiple of 3.
  const Case cases[] = {
      {"index past the vertices", [](UIDrawList& c) { c.indices[2] = 99; }, "past the"},
      {"batch past the indices", [](UIDrawList& c) { c.batches[0].indexCount = 12; }, "does not fit"},
      {"partial triangle", [](UIDrawList& c) { c.batches[0].indexCount = 4; }, "whole triangles"},
  };
  for (const Case& c : cases) {
    // A fresh capture per case, so a warning from an earlier case cannot satisfy this one.
    LogCapture log;
    UIDrawList canvas = Quads(1, {nullptr});
    c.breakIt(canvas);
    Begin();
    server_.DrawCanvas(canvas);
    server_.EndFrame();
    EXPECT_TRUE(server_.LastFramePacket().overlayBatches.empty()) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Warn, c.expected)) << c.name;
  }
}

TEST_F(RenderServerTest, UiTexturesUploadOnceRefreshOnChangeAndFreeWhenReleased) {
  // Textures made while the server was constructed are already counted, so later checks are
  // relative to this number.
  const int builtIn = counts_.texturesCreated;
  auto atlas = std::make_shared<Texture>(8, 8);
  for (int frame = 0; frame < 3; ++frame) {
    Begin();
    server_.DrawCanvas(Quads(2, {atlas}));
    server_.EndFrame();
  }
  EXPECT_EQ(counts_.texturesCreated, builtIn + 1);
  EXPECT_EQ(counts_.texturesUpdated, 0);
  atlas->SetPixel(1, 1, {1, 2, 3, 4});
  Begin();
  server_.DrawCanvas(Quads(1, {atlas}));
  server_.EndFrame();
  EXPECT_EQ(counts_.texturesUpdated, 1);
  // A grown atlas needs a texture of the new size.
  atlas->Reset(16, 16, std::vector<Color32>(256));
  Begin();
  server_.DrawCanvas(Quads(1, {atlas}));
  server_.EndFrame();
  EXPECT_EQ(counts_.texturesCreated, builtIn + 2);
  EXPECT_EQ(counts_.texturesDestroyed, 1);
  // Drops the test's last reference. The next frame draws nothing, yet it must notice the release
  // and free the GPU texture.
  atlas.reset();
  Begin();
  server_.EndFrame();
  EXPECT_EQ(counts_.texturesDestroyed, 2);
}

TEST_F(RenderServerTest, SpritesAndParticlesSortBackToFrontAfterTheirOrder) {
  ParticleEmitter near;
  near.Burst(3, {0, 0, 5});
  Begin();
  server_.DrawSprite({.localToWorld = Matrix4x4::Translate({0, 0, 8})});
  server_.DrawParticles({.emitter = &near});
  server_.DrawSprite({.localToWorld = Matrix4x4::Translate({0, 0, 20})});
  // The nearest sprite of all, but its lower sorting order puts it first: order is compared before
  // depth.
  server_.DrawSprite({.localToWorld = Matrix4x4::Translate({0, 0, 2}), .sortingOrder = -1});
  server_.EndFrame();
  const FramePacket& p = server_.LastFramePacket();
  std::vector<float> depths;
  for (const Packet2DBatch& b : p.worldBatches)
    for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) depths.push_back(p.vertices[p.indices[i]].position.z);
  EXPECT_EQ(depths, (std::vector<float>{2, 20, 8, 5, 5, 5}));
  // The white sprites follow each other and merge; the particles' dot texture starts a new batch.
  EXPECT_EQ(p.worldBatches.size(), 2u);
}

TEST_F(RenderServerTest, DebugDrawsNeedTheOverlayFlag) {
  Begin();
  server_.DrawDebugLine({}, {1, 1, 1}, Color::Red());
  server_.DrawDebugRect({0, 0, 10, 10}, Color::Green());
  server_.EndFrame();
  EXPECT_TRUE(server_.LastFramePacket().worldLines.empty());
  EXPECT_TRUE(server_.LastFramePacket().overlayBatches.empty());
  server_.SetDebugOverlay(true);
  Begin();
  server_.DrawDebugLine({}, {1, 1, 1}, Color::Red());
  server_.DrawDebugRect({0, 0, 10, 10}, Color::Green());
  server_.EndFrame();
  // Lines are stored as pairs of end points: one line makes 2, and the rectangle's four edges make
  // 8.
  EXPECT_EQ(server_.LastFramePacket().worldLines.size(), 2u);
  EXPECT_EQ(server_.LastFramePacket().overlayLines.size(), 8u);
  EXPECT_EQ(server_.LastFramePacket().overlayBatches.size(), 1u);  // the frame time graph
}

TEST_F(RenderServerTest, DrawsOutsideAFrameAndReadingPixelsWithoutAGpuWarn) {
  LogCapture log;
  DrawBoxAt(5, opaque_);
  server_.EndFrame();
  PixelImage img;
  EXPECT_FALSE(server_.ReadPixels(img));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "DrawMesh outside"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "EndFrame without BeginFrame"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "before any frame"));
}

TEST(NullRenderBackend, RunsFramesWithoutPixels) {
  auto backend = std::make_unique<NullRenderBackend>();
  // The server takes the unique_ptr, so this plain pointer is the way back to the frame counter
  // and is valid while the server lives.
  NullRenderBackend* raw = backend.get();
  RenderServer server(std::move(backend));
  server.BeginFrame({});
  server.EndFrame();
  EXPECT_EQ(raw->FramesRendered(), 1);
  LogCapture log;
  PixelImage img;
  // A frame has been drawn by now, so the refusal comes from the null backend and not from the
  // check for a first frame.
  EXPECT_FALSE(server.ReadPixels(img));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "null backend keeps no pixels"));
}

}  // namespace
}  // namespace engine
