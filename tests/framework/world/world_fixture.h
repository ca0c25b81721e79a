#pragma once
// A headless runtime with physics for the world components: components are added to inactive
// objects so a test can give them their scene data before they wake.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/scene_loader.h"
#include "framework/world/register_world_components.h"
#include "tests/engine/physics/physics_scene_fixture.h"

namespace framework::test {

class WorldScene : public engine::test::PhysicsScene {
 protected:
  WorldScene() { RegisterWorldComponents(engine::ComponentRegistry::Instance()); }

  /// Loads scene-file text as the scene; false with the error's text in `error`.
  bool LoadScene(const std::string& text, std::string& error) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("pp_world_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::ofstream(file) << text;
    engine::LoadError loadError;
    const bool ok = engine::SceneLoader::LoadScene(ctx.Rt(), file, loadError);
    std::filesystem::remove(file);
    error = loadError.ToString();
    return ok;
  }

  /// T on a new inactive object at `at`; Wake it once its settings are in.
  template <typename T>
  T& Add(std::string name, engine::Vector3 at = {}, engine::Transform* parent = nullptr) {
    engine::GameObject& o = ctx.Spawn(std::move(name), parent);
    o.SetActive(false);
    o.GetTransform().SetPosition(at);
    return *o.AddComponent<T>();
  }
  static void Wake(engine::Component& c) { c.Owner().SetActive(true); }
};

}  // namespace framework::test
