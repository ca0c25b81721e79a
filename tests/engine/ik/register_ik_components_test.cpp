// Solvers from scene data: every setting by its data name, references to the copies when a
// template is instantiated, and a copied arm that reaches its own copied target.
#include "engine/ik/register_ik_components.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/look_at_solver.h"
#include "tests/engine/ik/ik_test_rig.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// References are paths that start at the root object's name. Goal and Pole come after the Hand
// that refers to them, so the targets cannot be resolved while reading strictly from top to
// bottom.
constexpr const char* kArm = R"({"object": {
  "name": "Arm",
  "children": [
    {"name": "Shoulder", "children": [
      {"name": "Elbow", "position": [1, 0, 0], "children": [
        {"name": "Hand", "position": [1, 0, 0], "components": [
          {"type": "ChainSolver", "target": "Arm/Goal", "pole": "Arm/Pole", "chainLength": 2,
           "iterations": 40, "tolerance": 0.0001, "snapBackStrength": 0.25},
          {"type": "LookAtSolver", "target": "Arm/Goal", "on": false, "weight": 0.5, "weightSpeed": 2,
           "forwardAxis": [1, 0, 0], "chainWeights": [1, 0.5]}]}]}]},
    {"name": "Goal", "position": [1, 1, 0]},
    {"name": "Pole", "position": [0, 3, 0]}]}})";

TEST(RegisterIkComponents, SolversReadTheirSettingsAndPointAtTheCopiesOfTheirTemplate) {
  RegisterIkComponents(ComponentRegistry::Instance());
  const auto dir = std::filesystem::temp_directory_path() / ("pp_ik_scene_data_" + engine::TestProcessTag());
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // LoadTemplate reads the file.
  std::ofstream(dir / "arm.json") << kArm;
  Assets::Instance().SetRoot(dir);
  test::IkTestRig rig;
  LoadError error;
  const Template* arm = Assets::Instance().LoadTemplate("arm.json", error);
  ASSERT_NE(arm, nullptr) << error.ToString();
  GameObject* copy = rig.ctx.Rt().Instantiate(*arm);
  ASSERT_NE(copy, nullptr);
  Transform& hand = *copy->GetTransform().Find("Shoulder/Elbow/Hand");
  Transform& goal = *copy->GetTransform().Find("Goal");

  const ChainSolver& chain = *hand.Owner().GetComponent<ChainSolver>();
  // Compares addresses inside the instantiated copy. A reference still pointing at the template's
  // own Goal would have the same name and position but fail here.
  EXPECT_EQ(chain.target.Get(), &goal);
  EXPECT_EQ(chain.pole.Get(), copy->GetTransform().Find("Pole"));
  EXPECT_EQ(chain.chainLength, 2);
  EXPECT_EQ(chain.iterations, 40);
  EXPECT_FLOAT_EQ(chain.tolerance, 0.0001f);
  EXPECT_FLOAT_EQ(chain.snapBackStrength, 0.25f);
  const LookAtSolver& look = *hand.Owner().GetComponent<LookAtSolver>();
  EXPECT_EQ(look.target.Get(), &goal);
  EXPECT_FALSE(look.on);
  EXPECT_FLOAT_EQ(look.weight, 0.5f);
  EXPECT_FLOAT_EQ(look.weightSpeed, 2.0f);
  EXPECT_EQ(look.forwardAxis, (Vector3{1, 0, 0}));
  // Exact comparison works because 1 and 0.5 have exact float values.
  EXPECT_EQ(look.chainWeights, (std::vector<float>{1, 0.5f}));

  // The goal is about 1.41 from the shoulder, within the reach of two bones of length 1. The elbow
  // can then sit at (1, 0, 0) or (0, 1, 0), and the pole at height 3 selects the upper one, so a
  // height above 0.5 tells the two apart.
  rig.ctx.Step();
  EXPECT_LT(Vector3::Distance(hand.Position(), goal.Position()), 1e-3f);
  EXPECT_GT(copy->GetTransform().Find("Shoulder/Elbow")->Position().y, 0.5f) << "bent towards the pole above";
  // Assets is one instance shared by the process, so the test clears it before deleting the folder
  // it was rooted in.
  Assets::Instance().Clear();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
