// Scene data reaches the solvers: every setting by the name the data uses, references remapped
// when a template is copied.
#include "engine/ik/register_ik_components.h"

#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"

namespace engine {
namespace {

TEST(RegisterIkComponents, EverySettingIsKnownByItsDataName) {
  auto& registry = ComponentRegistry::Instance();
  RegisterIkComponents(registry);
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  for (const Case& c : {Case{"ChainSolver", {"target", "pole", "chainLength", "iterations", "tolerance", "snapBackStrength"}},
                        Case{"LookAtSolver", {"target", "on", "weight", "weightSpeed", "forwardAxis", "chainWeights"}}}) {
    const ComponentType* type = registry.Find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    for (const char* field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << c.type << "." << field;
  }
  EXPECT_NE(registry.Find("LookAtSolver")->FindMethod("TurnOn"), nullptr);
  EXPECT_NE(registry.Find("LookAtSolver")->FindMethod("TurnOff"), nullptr);
}

}  // namespace
}  // namespace engine
