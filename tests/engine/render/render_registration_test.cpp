/*
 * Loads small scene files from a scratch folder to check that the render components and asset
 * loaders are registered and read their JSON fields. The fixture prepares the process-wide
 * registry and asset cache, and each test writes its scene, loads it into a local Runtime and
 * looks at the objects or the error. Registration has to come before the load, because the scene
 * refers to components by type name.
 */
#include "engine/render/render_registration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/camera.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/render/light.h"
#include "engine/render/mesh_file.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

class RenderSceneData : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("prankpose_render_data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root_ / "props");
    // Runs again for every test against the same registry, so registering must tolerate being
    // repeated within a process.
    RegisterCoreComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    // The asset store is shared by the whole process. It is emptied before the root changes so
    // that nothing loaded by an earlier test answers for a path under the new root.
    Assets::Instance().Clear();
    Assets::Instance().SetRoot(root_);
    RegisterRenderAssetLoaders(Assets::Instance());
  }
  void TearDown() override {
    Assets::Instance().Clear();
    std::filesystem::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader opens it. The parent folder must exist already; SetUp creates props.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

  std::filesystem::path root_;
};

TEST_F(RenderSceneData, SceneFilesSetEveryRenderComponent) {
  const MeshData cylinder = MakePrimitive({.shape = PrimitiveShape::Cylinder});
  // Saved below the asset root, because the scene names the mesh by a path relative to it.
  ASSERT_FALSE(SaveMeshFile((root_ / "props/cup.ppmesh").string(), cylinder).HasError());
  Write("scene.json", R"({"objects": [
    {"name": "Cup", "components": [{"type": "MeshFilter", "mesh": "props/cup.ppmesh"},
                                   {"type": "MeshRenderer", "color": [1, 0, 0], "blend": "Transparent",
                                    "shading": "Unlit", "castShadows": false}]},
    {"name": "Ball", "components": [{"type": "MeshFilter", "shape": "RoundedBox", "size": [2, 1, 1], "cornerRadius": 0.3}]},
    {"name": "Sun", "components": [{"type": "Light", "intensity": 0.8, "shadows": false}]},
    {"name": "Gas", "components": [{"type": "ParticleSystem", "emissionRate": 20, "burstCount": 5,
                                    "startColor": "#80FF80", "additive": true}]}]})");
  Runtime runtime;
  LoadError error;
  ASSERT_TRUE(SceneLoader::LoadScene(runtime, root_ / "scene.json", error)) << error.ToString();
  runtime.Frame(1.0f / 60.0f);
  const MeshFilter* cup = runtime.Find("Cup")->GetComponent<MeshFilter>();
  ASSERT_TRUE(cup->mesh);
  // A matching vertex count shows that the cup carries the saved cylinder.
  EXPECT_EQ(cup->mesh->vertices.size(), MakePrimitive({.shape = PrimitiveShape::Cylinder}).vertices.size());
  const MeshRenderer* look = runtime.Find("Cup")->GetComponent<MeshRenderer>();
  // The scene gives three numbers and no alpha, yet the result must equal opaque red.
  EXPECT_EQ(look->color, Color::Red());
  EXPECT_EQ(look->blend, BlendMode::Transparent);
  EXPECT_EQ(look->shading, Shading::Unlit);
  EXPECT_FALSE(look->castShadows);
  const MeshFilter* ball = runtime.Find("Ball")->GetComponent<MeshFilter>();
  EXPECT_EQ(ball->shape, PrimitiveShape::RoundedBox);
  // The scene's size has to arrive in the definition the filter builds its shape from, not just in
  // a field.
  EXPECT_EQ(ball->Primitive().size, (Vector3{2, 1, 1}));
  EXPECT_EQ(runtime.Find("Sun")->GetComponent<Light>()->intensity, 0.8f);
  const ParticleSystem* gas = runtime.Find("Gas")->GetComponent<ParticleSystem>();
  EXPECT_EQ(gas->burstCount, 5);
  EXPECT_TRUE(gas->additive);
  // Hex colours are scaled by 255: the leading 80 is 128, giving about 0.502.
  EXPECT_NEAR(gas->startColor.r, 128.0f / 255.0f, 1e-4f);
}

TEST_F(RenderSceneData, ABrokenMeshFileFailsTheLoadNamingTheFile) {
  Write("props/bad.ppmesh", "PPMS but not really");
  Write("scene.json", R"({"objects": [{"name": "Prop", "components": [{"type": "MeshFilter", "mesh": "props/bad.ppmesh"}]}]})");
  Runtime runtime;
  LoadError error;
  EXPECT_FALSE(SceneLoader::LoadScene(runtime, root_ / "scene.json", error));
  EXPECT_NE(error.ToString().find("bad.ppmesh"), std::string::npos) << error.ToString();
  // A failed load must not leave the object behind in the runtime, even though its own entry was
  // well formed.
  EXPECT_EQ(runtime.Find("Prop"), nullptr);
}

TEST_F(RenderSceneData, UnknownShapeNameIsAnError) {
  Write("scene.json", R"({"objects": [{"name": "P", "components": [{"type": "MeshFilter", "shape": "Teapot"}]}]})");
  Runtime runtime;
  LoadError error;
  // An unknown enum name fails the whole load instead of falling back to a default shape, and the
  // message quotes the name so the typo can be found.
  EXPECT_FALSE(SceneLoader::LoadScene(runtime, root_ / "scene.json", error));
  EXPECT_NE(error.ToString().find("Teapot"), std::string::npos) << error.ToString();
}

}  // namespace
}  // namespace engine
