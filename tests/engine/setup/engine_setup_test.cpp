#include "engine/setup/engine_setup.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_system.h"
#include "engine/core/component_registry.h"
#include "engine/core/run_end_resets.h"
#include "engine/core/runtime.h"
#include "engine/ik/ik_system.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/window/input_state.h"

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

TEST(EngineSetup, ARunGetsEverySystemAndTheUiReadsTheInput) {
  Runtime runtime;
  InputState input;
  EngineSetup::AddSystems(runtime, {.pointer = EngineSetup::PointerOf(input)});
  EXPECT_NE(runtime.System<UISystem>(), nullptr);
  EXPECT_NE(runtime.System<PhysicsSystem>(), nullptr);
  EXPECT_NE(runtime.System<AnimationSystem>(), nullptr);
  EXPECT_NE(runtime.System<IkSystem>(), nullptr);
  ASSERT_NE(runtime.System<AudioSystem>(), nullptr);
  EXPECT_EQ(runtime.System<AudioSystem>()->Device().Name(), "null") << "no device given: a silent one";

  input.BeginFrame();
  input.Apply({.type = WindowEventType::PointerDown, .position = {120, 340}});
  runtime.Frame(1.0f / 60.0f);
  const PointerEventData& pointer = runtime.System<UISystem>()->Events().Pointer();
  EXPECT_EQ(pointer.position.x, 120.0f);
  EXPECT_EQ(pointer.position.y, 340.0f);
}

}  // namespace
}  // namespace engine
