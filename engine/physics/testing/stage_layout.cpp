/*
 * Lays out a test scene as plain data, then creates it in a physics world. Joints, triggers and
 * the named bodies are indices into one body list, so the order of appending matters: the bones go
 * in first, which lets the link table's bone numbers serve as body indices unchanged. A row is
 * made by joining single stages and shifting their indices, and building swaps the indices for the
 * ids the world returns.
 */
#include "engine/physics/testing/stage_layout.h"

namespace engine::testing {

namespace {

struct Bone {
  Vector3 center;
  float radius;
  float height;
  CapsuleAxis axis;
};

// Standing pose, feet at y = 0: pelvis, spine, head, arms (upper, lower) left then right, legs.
constexpr Bone kBones[] = {
    {{0.0f, 1.1f, 0.0f}, 0.15f, 0.4f, CapsuleAxis::Y},      {{0.0f, 1.55f, 0.0f}, 0.15f, 0.5f, CapsuleAxis::Y},
    {{0.0f, 1.98f, 0.0f}, 0.12f, 0.3f, CapsuleAxis::Y},     {{-0.37f, 1.7f, 0.0f}, 0.07f, 0.35f, CapsuleAxis::X},
    {{-0.72f, 1.7f, 0.0f}, 0.06f, 0.35f, CapsuleAxis::X},   {{0.37f, 1.7f, 0.0f}, 0.07f, 0.35f, CapsuleAxis::X},
    {{0.72f, 1.7f, 0.0f}, 0.06f, 0.35f, CapsuleAxis::X},    {{-0.12f, 0.75f, 0.0f}, 0.08f, 0.45f, CapsuleAxis::Y},
    {{-0.12f, 0.28f, 0.0f}, 0.07f, 0.45f, CapsuleAxis::Y},  {{0.12f, 0.75f, 0.0f}, 0.08f, 0.45f, CapsuleAxis::Y},
    {{0.12f, 0.28f, 0.0f}, 0.07f, 0.45f, CapsuleAxis::Y},
};

// child and parent are positions in kBones, so reordering that table means renumbering the links.
struct Link {
  int child;
  int parent;
  Vector3 joint;  // world point of the joint in the standing pose
  Vector3 twist;  // along the child bone
};

constexpr Link kLinks[] = {
    {1, 0, {0.0f, 1.3f, 0.0f}, {0, 1, 0}},       {2, 1, {0.0f, 1.83f, 0.0f}, {0, 1, 0}},
    {3, 1, {-0.2f, 1.7f, 0.0f}, {-1, 0, 0}},     {4, 3, {-0.545f, 1.7f, 0.0f}, {-1, 0, 0}},
    {5, 1, {0.2f, 1.7f, 0.0f}, {1, 0, 0}},       {6, 5, {0.545f, 1.7f, 0.0f}, {1, 0, 0}},
    {7, 0, {-0.12f, 0.95f, 0.0f}, {0, -1, 0}},   {8, 7, {-0.12f, 0.52f, 0.0f}, {0, -1, 0}},
    {9, 0, {0.12f, 0.95f, 0.0f}, {0, -1, 0}},    {10, 9, {0.12f, 0.52f, 0.0f}, {0, -1, 0}},
};

constexpr Vector3 kTriggerSpots[] = {{-0.9f, 1.2f, 0.0f}, {0.9f, 1.2f, 0.0f}, {-0.3f, 0.15f, 0.0f}, {0.3f, 0.15f, 0.0f}};

}  // namespace

StageLayout MakeStageLayout(Vector3 offset, float drop) {
  StageLayout s;
  const Vector3 lift{0.0f, drop, 0.0f};
  for (const Bone& bone : kBones) {
    s.ragdoll.push_back(static_cast<int>(s.bodies.size()));
    s.bodies.push_back({.type = BodyType::Dynamic,
                        .position = bone.center + lift + offset,
                        .shape = {.type = ShapeType::Capsule, .radius = bone.radius, .height = bone.height, .axis = bone.axis},
                        .mass = 3.0f});
  }
  for (const Link& link : kLinks) {
    const Vector3 anchorWorld = link.joint + lift + offset;
    // The anchor is stored relative to the child's centre. For the spine, 1.3 - 1.55 puts it 0.25
    // below the centre; lift and offset are in both points and cancel out.
    const Vector3 childCenter = kBones[link.child].center + lift + offset;
    // The swing axis has to stand at a right angle to the twist: Z for the upright bones, Y for
    // the arms, whose twist runs along X.
    s.joints.push_back({.body = link.child,
                        .connected = link.parent,
                        .def = {.type = JointType::Character,
                                .anchor = anchorWorld - childCenter,
                                .axis = link.twist,
                                .swingAxis = link.twist.y != 0.0f ? Vector3{0, 0, 1} : Vector3{0, 1, 0}}});
  }
  s.chair = static_cast<int>(s.bodies.size());
  // drop is not added from here on, so it raises the ragdoll alone.
  s.bodies.push_back({.type = BodyType::Dynamic,
                      .position = Vector3{1.3f, 0.25f, 0.0f} + offset,
                      .shape = {.type = ShapeType::Box, .size = {0.5f, 0.5f, 0.5f}},
                      .mass = 5.0f});
  for (Vector3 spot : kTriggerSpots) {
    s.triggers.push_back(static_cast<int>(s.bodies.size()));
    s.bodies.push_back({.type = BodyType::Static,
                        .position = spot + offset,
                        .shape = {.type = ShapeType::Box, .size = {0.3f, 0.3f, 0.3f}, .isTrigger = true}});
  }
  s.ground = static_cast<int>(s.bodies.size());
  s.bodies.push_back({.type = BodyType::Static,
                      .position = Vector3{0.0f, -0.5f, 0.0f} + offset,
                      .shape = {.type = ShapeType::Box, .size = {6.0f, 1.0f, 3.8f}},
                      .layer = kGroundLayer});
  return s;
}

StageLayout MakeStageRow(int copies) {
  StageLayout row;
  for (int i = 0; i < copies; ++i) {
    StageLayout one = MakeStageLayout({0.0f, 0.0f, 4.0f * static_cast<float>(i)});
    // Read before the append, this is where the new stage's bodies begin. A stage has 11 bones, a
    // chair, 4 triggers and the ground, 17 in all, so in the second stage the joint from body 1 to
    // body 0 becomes 18 to 17.
    const int base = static_cast<int>(row.bodies.size());
    auto shift = [&](std::vector<int>& from, std::vector<int>& to) {
      for (int index : from) to.push_back(index + base);
    };
    row.bodies.insert(row.bodies.end(), one.bodies.begin(), one.bodies.end());
    for (StageJoint j : one.joints) {
      j.body += base;
      // -1 means the world and must stay as it is; adding 17 would tie the joint to body 16, the
      // first stage's ground.
      if (j.connected >= 0) j.connected += base;
      row.joints.push_back(j);
    }
    shift(one.ragdoll, row.ragdoll);
    shift(one.triggers, row.triggers);
    // The layout holds one chair and one ground index, so a row names those of its first stage.
    // With no copies both stay -1.
    if (i == 0) {
      row.chair = one.chair + base;
      row.ground = one.ground + base;
    }
  }
  return row;
}

StageIds BuildStage(PhysicsWorld& world, const StageLayout& layout) {
  StageIds ids;
  // Bodies come first because a joint needs the ids of its ends. The ids keep the layout's order,
  // so chair, ground and the other indices work on ids.bodies too.
  for (const BodyDef& def : layout.bodies) ids.bodies.push_back(world.CreateBody(def));
  for (const StageJoint& j : layout.joints) {
    JointDef def = j.def;
    def.body = ids.bodies[j.body];
    def.connectedBody = j.connected >= 0 ? ids.bodies[j.connected] : BodyId{};
    ids.joints.push_back(world.CreateJoint(def));
  }
  return ids;
}

}  // namespace engine::testing
