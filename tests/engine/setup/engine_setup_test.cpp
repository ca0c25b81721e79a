#include "engine/setup/engine_setup.h"

#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/run_end_resets.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

int gGroupCalls = 0;
int gResets = 0;
void CountReset() { ++gResets; }
// A group as the framework's and the game's are: its components and the reset of its statics.
void TestGroup(ComponentRegistry&) {
  ++gGroupCalls;
  RunEndResets::Instance().Add(&CountReset);
}

TEST(EngineSetup, RegistersEveryModuleAndAGroupAboveOncePerProcess) {
  EngineSetup::Register(&TestGroup);
  EngineSetup::Register(&TestGroup);
  EngineSetup::Register();
  EXPECT_EQ(gGroupCalls, 1);
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const char* type : {"Camera", "Canvas", "Button", "Rigidbody", "BoxCollider", "MeshRenderer", "AudioSource",
                           "VideoPlayer", "ChainSolver", "Animator"})
    EXPECT_NE(registry.Find(type), nullptr) << type;

  gResets = 0;
  { Runtime runtime; }
  EXPECT_EQ(gResets, 1) << "the group's reset runs when the run ends";
}

}  // namespace
}  // namespace engine
