/*
 * Builds small worlds of game objects, steps the runtime and checks what the scene renderer handed
 * to the render server. Tests set up components first, then call Step, which runs one runtime
 * frame in which the scene is submitted, and then read the last packet or stats. The null backend
 * keeps no pixels, so the checks rest on packets, counters and reported errors. The last test
 * builds its own server to count the frames that reach the backend.
 */
#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

class SceneRendererTest : public ::testing::Test {
 protected:
  SceneRendererTest() : server_(std::make_unique<NullRenderBackend>(), {.width = 100, .height = 200}), scene_(runtime_, server_) {
    GameObject& cam = runtime_.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
  }
  MeshRenderer& AddMesh(const char* name, Vector3 at, PrimitiveShape shape = PrimitiveShape::Box) {
    GameObject& go = runtime_.CreateObject(name);
    go.GetTransform().SetPosition(at);
    go.AddComponent<MeshFilter>()->shape = shape;
    return *go.AddComponent<MeshRenderer>();
  }
  void Step() { runtime_.Frame(1.0f / 60.0f); }

  // The scene renderer is built from references to the two members above it, so it has to be
  // declared last; it is then also destroyed first.
  Runtime runtime_;
  RenderServer server_;
  SceneRenderer scene_;
};

TEST_F(SceneRendererTest, DrawsEnabledRenderersThroughTheMainCamera) {
  AddMesh("A", {0, 0, 0}).color = Color::Red();
  AddMesh("B", {0, 0, 5}, PrimitiveShape::Sphere);
  MeshRenderer& hidden = AddMesh("C", {1, 0, 0});
  hidden.SetEnabled(false);
  AddMesh("Behind", {0, 0, -20});
  Step();
  const FramePacket& p = server_.LastFramePacket();
  ASSERT_EQ(p.opaque.size(), 2u);
  EXPECT_EQ(p.opaque[0].material.color, Color::Red());  // nearer first
  EXPECT_EQ(p.view.position, (Vector3{0, 0, -10}));
  // Four objects exist: the disabled one is not submitted, and the one at z = -20 is submitted but
  // culled, as the camera stands at -10. That leaves three submitted and two in the packet.
  EXPECT_EQ(server_.LastFrameStats().meshesSubmitted, 3);
}

TEST_F(SceneRendererTest, TheCamerasCullingMaskHidesLayers) {
  MeshRenderer& r = AddMesh("OnLayer3", {0, 0, 0});
  r.Owner().SetLayer(3);
  // Clears bit 3 and leaves the other bits set, so layer 3 alone is hidden.
  Camera::Main()->cullingMask = ~(1u << 3);
  Step();
  EXPECT_EQ(server_.LastFrameStats().meshesSubmitted, 0);
}

TEST_F(SceneRendererTest, SettingsChangedByCodeShowInTheNextFrame) {
  MeshRenderer& r = AddMesh("A", {0, 0, 0});
  Step();
  // Plain field writes with no call to announce them, so the renderer has to pick up the new
  // values by itself on the next step.
  r.color = Color::Blue();
  r.blend = BlendMode::Transparent;
  Step();
  ASSERT_EQ(server_.LastFramePacket().transparent.size(), 1u);
  EXPECT_EQ(server_.LastFramePacket().transparent[0].material.color, Color::Blue());
}

TEST_F(SceneRendererTest, LightComesFromTheFirstEnabledLightAlongItsForward) {
  GameObject& sun = runtime_.CreateObject("Sun");
  // A quarter turn about X takes +Z to -Y; the check allows for rounding in the quaternion.
  sun.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));  // +Z turned to point down
  sun.AddComponent<Light>()->intensity = 0.5f;
  AddMesh("A", {0, 0, 0});
  Step();
  const DirectionalLight& l = server_.LastFramePacket().light;
  EXPECT_NEAR(l.direction.y, -1.0f, 1e-4f);
  EXPECT_EQ(l.intensity, 0.5f);
}

TEST_F(SceneRendererTest, SharedPrimitivesUploadOnce) {
  for (int i = 0; i < 5; ++i) AddMesh("Box", {float(i) * 0.5f, 0, 0});
  Step();
  Step();
  const FramePacket& p = server_.LastFramePacket();
  ASSERT_EQ(p.opaque.size(), 5u);
  // Five objects with equal shape settings must share one mesh id, also in the second frame.
  for (const PacketMesh& m : p.opaque) EXPECT_EQ(m.mesh, p.opaque[0].mesh);
}

TEST_F(SceneRendererTest, ParticleSystemPlaysAtItsObjectAndAgesWithGameTime) {
  GameObject& fx = runtime_.CreateObject("Confetti");
  fx.GetTransform().SetPosition({2, 3, 0});
  ParticleSystem* ps = fx.AddComponent<ParticleSystem>();
  ps->burstCount = 12;
  // Without gravity or speed the particles cannot drift, so after a step they still sit at the
  // object's position while their age shows that time passed.
  ps->gravity = {};
  ps->speed = {0, 0};
  ps->Restart();
  ps->Play();
  Step();
  ASSERT_EQ(ps->Emitter().Particles().size(), 12u);
  EXPECT_EQ(ps->Emitter().Particles()[0].position, (Vector3{2, 3, 0}));
  EXPECT_GT(ps->Emitter().Particles()[0].age, 0.0f);
  EXPECT_EQ(server_.LastFramePacket().worldBatches.size(), 1u);
}

TEST_F(SceneRendererTest, AnOverSceneEffectIsNotHiddenBehindMeshes) {
  for (bool over : {false, true}) {
    GameObject& fx = runtime_.CreateObject(over ? "Confetti" : "Smoke");
    ParticleSystem* ps = fx.AddComponent<ParticleSystem>();
    ps->overScene = over;
    ps->Restart();
    ps->Play();
  }
  Step();
  const FramePacket& p = server_.LastFramePacket();
  ASSERT_EQ(p.worldBatches.size(), 2u);
  // Both effects sit at the same place and differ in overScene, so they must stay two batches: the
  // depth test is a setting of the whole batch.
  EXPECT_NE(p.worldBatches[0].depthTest, p.worldBatches[1].depthTest);
  EXPECT_EQ(std::count_if(p.worldBatches.begin(), p.worldBatches.end(), [](const Packet2DBatch& b) { return !b.depthTest; }),
            1);
}

TEST_F(SceneRendererTest, SpriteRendererSizesItsQuadByPixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(64, 32);
  sprite->rect = {0, 0, 64, 32};
  sprite->pixelsPerUnit = 32;
  // A pivot of zero puts the sprite's lower left corner on the object. 64 by 32 pixels at 32 per
  // unit make 2 by 1 units, so the quad runs from (1, 1) to (3, 2).
  sprite->pivot = {0, 0};
  GameObject& go = runtime_.CreateObject("Badge");
  go.GetTransform().SetPosition({1, 1, 0});
  SpriteRenderer* r = go.AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  GameObject& empty = runtime_.CreateObject("NoSprite");
  // A renderer with no sprite adds nothing, which is why one batch of six indices is expected for
  // two objects.
  empty.AddComponent<SpriteRenderer>();
  Step();
  const FramePacket& p = server_.LastFramePacket();
  ASSERT_EQ(p.worldBatches.size(), 1u);
  ASSERT_EQ(p.worldBatches[0].indexCount, 6u);
  Aabb box;
  for (uint32_t i = 0; i < 6; ++i) box.Encapsulate(p.vertices[p.indices[p.worldBatches[0].firstIndex + i]].position);
  EXPECT_EQ(box.min, (Vector3{1, 1, 0}));
  EXPECT_EQ(box.max, (Vector3{3, 2, 0}));
}

TEST_F(SceneRendererTest, WithoutACameraOnlyOverlaysDraw) {
  AddMesh("A", {0, 0, 0});
  Camera::Main()->SetEnabled(false);
  Step();
  EXPECT_EQ(server_.LastFrameStats().meshesSubmitted, 0);
}

TEST_F(SceneRendererTest, ScreenshotWithoutPixelsIsReportedNotHidden) {
  LogCapture log;
  // Frames count from 0, so the first Step must leave this request waiting and the second one
  // handles it.
  scene_.RequestScreenshot(1, "/tmp/never-written.png");
  Step();
  EXPECT_TRUE(scene_.ScreenshotErrors().empty());
  Step();
  ASSERT_EQ(scene_.ScreenshotErrors().size(), 1u);
  EXPECT_NE(scene_.ScreenshotErrors()[0].find("frame 1 has no pixels"), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Screenshot failed: /tmp/never-written.png"));
}

TEST(SceneRendererScreenshots, HeadlessRunsCanDrawOnlyTheFramesThatAreSaved) {
  auto backend = std::make_unique<NullRenderBackend>();
  NullRenderBackend* null = backend.get();
  RenderServer server(std::move(backend));
  Runtime runtime;
  SceneRenderer scene(runtime, server);
  LogCapture log;
  scene.SetRenderOnlyScreenshotFrames(true);
  scene.RequestScreenshot(3, "/tmp/a.png");
  scene.RequestScreenshot(5, "/tmp/b.png");
  for (int i = 0; i < 8; ++i) runtime.Frame(1.0f / 60.0f);
  // Eight frames run, numbered 0 to 7, but only 3 and 5 reach the backend.
  EXPECT_EQ(null->FramesRendered(), 2);
  EXPECT_EQ(scene.ScreenshotErrors().size(), 2u);  // the null backend has no pixels to save
}

}  // namespace
}  // namespace engine
