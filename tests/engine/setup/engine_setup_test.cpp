#include "engine/setup/engine_setup.h"

#include <gtest/gtest.h>

#include "engine/core/component_registry.h"

namespace engine {
namespace {

int gGroupCalls = 0;
// A group as the framework's and the game's are: what it registers, once.
void TestGroup(ComponentRegistry&) { ++gGroupCalls; }

TEST(EngineSetup, RegistersEveryModuleAndAGroupAboveOncePerProcess) {
  EngineSetup::Register(&TestGroup);
  EngineSetup::Register(&TestGroup);
  EngineSetup::Register();
  EXPECT_EQ(gGroupCalls, 1);
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const char* type : {"Camera", "Canvas", "Button", "Rigidbody", "BoxCollider", "MeshRenderer", "AudioSource",
                           "VideoPlayer", "ChainSolver", "Animator"})
    EXPECT_NE(registry.Find(type), nullptr) << type;
}

}  // namespace
}  // namespace engine
