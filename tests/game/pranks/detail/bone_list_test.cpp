/*
 * Checks the listing of active bones and the pose copy that works on two such lists. The listing
 * walks a tree depth first, starting with the given bone, and drops a whole branch at an inactive
 * bone. The copy pairs bones by index, in local or world space, and returns how many pairs it
 * wrote: the smallest of the asked count and the two list lengths.
 */
#include "game/pranks/detail/bone_list.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

#include "tests/support/engine_test_context.h"

namespace game::detail {
namespace {

class BoneListTest : public ::testing::Test {
 protected:
  engine::test::EngineTestContext ctx;
  // A null parent makes the bone a root of the scene.
  engine::GameObject& Bone(const std::string& name, engine::GameObject* parent) {
    return ctx.Spawn(name, parent ? &parent->GetTransform() : nullptr);
  }
  static std::vector<std::string> Names(const std::vector<engine::Transform*>& bones) {
    std::vector<std::string> out;
    for (engine::Transform* b : bones) out.push_back(b->Owner().Name());
    return out;
  }
};

TEST_F(BoneListTest, ListsActiveBonesDepthFirstAndLeavesOutInactiveBranches) {
  engine::GameObject& root = Bone("Root", nullptr);
  engine::GameObject& a = Bone("A", &root);
  Bone("A1", &a);
  engine::GameObject& b = Bone("B", &root);
  Bone("B1", &b);
  Bone("C", &root);
  std::vector<engine::Transform*> bones;
  ActiveBones(root.GetTransform(), bones);
  EXPECT_EQ(Names(bones), (std::vector<std::string>{"Root", "A", "A1", "B", "B1", "C"}));

  b.SetActive(false);
  // Uses the same vector again on purpose: the call has to replace the six old entries, not add to
  // them. B1 goes missing along with B although it was not switched off itself.
  ActiveBones(root.GetTransform(), bones);
  EXPECT_EQ(Names(bones), (std::vector<std::string>{"Root", "A", "A1", "C"}));

  root.SetActive(false);
  ActiveBones(a.GetTransform(), bones);
  EXPECT_TRUE(bones.empty()) << "a bone under an inactive parent is not active";
}

TEST_F(BoneListTest, CopiesPlacementsInTheAskedSpaceUpToTheShorterList) {
  engine::GameObject& fromParent = Bone("From", nullptr);
  engine::GameObject& toParent = Bone("To", nullptr);
  fromParent.GetTransform().SetPosition({1, 2, 3});
  // The two parents differ in position and rotation, so equal local placements give different
  // world placements and the two spaces cannot be confused.
  toParent.GetTransform().SetPosition({-4, 0, 0});
  toParent.GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
  std::vector<engine::Transform*> from, to;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& f = Bone("f", &fromParent);
    f.GetTransform().SetLocalPosition({float(i), 1, 0});
    f.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 30.0f * float(i)));
    from.push_back(&f.GetTransform());
    // The target list gets two bones against three sources, so asking for 3 copies 2.
    if (i < 2) to.push_back(&Bone("t", &toParent).GetTransform());
  }
  EXPECT_EQ(CopyPose(from, to, 3, PoseSpace::Local), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(to[i]->LocalPosition(), from[i]->LocalPosition());
    EXPECT_EQ(to[i]->LocalRotation(), from[i]->LocalRotation());
  }
  EXPECT_EQ(CopyPose(from, to, 1, PoseSpace::World), 1u);
  EXPECT_LT((to[0]->Position() - from[0]->Position()).Magnitude(), 1e-4f);
  EXPECT_LT(engine::Quaternion::Angle(to[0]->Rotation(), from[0]->Rotation()), 0.05f);
  // The second bone still has the local place (1, 1, 0) from the first copy. Under its turned
  // parent that is (-5, 1, 0) in the world, against (2, 3, 3) for its source, about 7.9 units
  // away.
  EXPECT_GT((to[1]->Position() - from[1]->Position()).Magnitude(), 1.0f) << "beyond the count nothing moves";
}

}  // namespace
}  // namespace game::detail
