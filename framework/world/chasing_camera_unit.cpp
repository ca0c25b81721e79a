/*
 * Drives a three-level camera rig: the root follows the target, its first child is the anchor that
 * sets height and angles, and that child's first child carries the camera. Awake finds the parts
 * and Init loads the working values, which LateUpdate applies each frame. The link in DisplayPoses
 * is renewed only when the target or the chased axes change.
 */
#include "framework/world/chasing_camera_unit.h"

#include "engine/core/display_poses.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace framework {

void ChasingCameraUnit::Awake() {
  engine::Transform& root = GetTransform();
  trans = &root;
  initPos = root.Position();
  engine::Transform* first = root.ChildCount() > 0 ? root.Children().front() : nullptr;
  engine::Transform* holder = first && first->ChildCount() > 0 ? first->Children().front() : nullptr;
  engine::Camera* camera = holder ? holder->Owner().GetComponent<engine::Camera>() : nullptr;
  anchor = first;
  cam = camera;
  if (!camera) {
    // Checked once here rather than failing in every frame's placement.
    engine::Log::Error(
        "ChasingCameraUnit on '{}' needs a first child (the anchor) whose first child has a Camera; the rig is "
        "disabled",
        Name());
    SetEnabled(false);
    return;
  }
  Init(initPos);
}

// Restores the working values from their init counterparts, dropping run-time changes; the given
// position becomes the new initPos.
void ChasingCameraUnit::Init(engine::Vector3 position) {
  initPos = position;
  GetTransform().SetPosition(position);
  height = initHeight;
  offset = initOffset;
  length = initLength;
  angles = initAngles;
}

void ChasingCameraUnit::LateUpdate() {
  engine::Transform* a = anchor.Get();
  engine::Camera* c = cam.Get();
  if (!a || !c) return;
  a->SetLocalPosition({0.0f, height, 0.0f});
  a->SetLocalRotation(engine::Quaternion::Euler(angles));
  // The camera is placed in the anchor's space, so turning the anchor orbits it. Offset (0, 1, 0)
  // and length 5 give (0, 1, -5).
  c->GetTransform().SetLocalPosition(offset + engine::Vector3{0.0f, 0.0f, -length});
  engine::Transform* t = target.Get();
  if (t) ChaseTarget(t->Position());
  FollowDrawnTarget(t);
}

void ChasingCameraUnit::FollowDrawnTarget(const engine::Transform* t) {
  const engine::ObjectId leader = t ? t->Id() : engine::ObjectId{};
  // Without a DisplayPoses system nothing is recorded below, so the next call tries again.
  if (leader == drawnLeader_ && chaseAxis == drawnAxes_) return;
  engine::DisplayPoses* display = GetSystem<engine::DisplayPoses>();
  if (!display) return;
  if (t)
    display->Follow(GetTransform(), *t, {chaseAxis.X, chaseAxis.Y, chaseAxis.Z});
  else
    display->Unfollow(GetTransform());
  drawnLeader_ = leader;
  drawnAxes_ = chaseAxis;
}

// Drops the link and clears the recorded leader, so LateUpdate links again after re-enabling.
void ChasingCameraUnit::OnDisable() { FollowDrawnTarget(nullptr); }

void ChasingCameraUnit::ChaseTarget(engine::Vector3 position) {
  engine::Transform& root = GetTransform();
  // Starting from the root's position keeps unchased axes: root (1, 2, 3), target (7, 8, 9) with X
  // and Z gives (7, 2, 9).
  newPos = root.Position();
  if (chaseAxis.X) newPos.x = position.x;
  if (chaseAxis.Y) newPos.y = position.y;
  if (chaseAxis.Z) newPos.z = position.z;
  root.SetPosition(newPos);
}

}  // namespace framework

namespace engine {

bool FieldCodec<framework::ChaseAxis>::Read(const DataValue& v, framework::ChaseAxis& out, ReadContext& ctx) {
  if (!v.IsObject()) return ctx.Fail("an object of axis flags {\"X\", \"Y\", \"Z\"}", v);
  bool* flags[3] = {&out.X, &out.Y, &out.Z};
  const char* names[3] = {"X", "Y", "Z"};
  bool ok = true;
  v.ForEachMember([&](std::string_view key, DataValue value) {
    // After the first failure the remaining members are skipped, and the failing key stays pushed
    // on the context.
    if (!ok) return;
    ctx.PushKey(key);
    int axis = 0;
    while (axis < 3 && key != names[axis]) ++axis;
    if (axis == 3) ok = ctx.FailMessage("unknown axis \"" + std::string(key) + "\" (X, Y or Z)");
    else if (!value.IsBool()) ok = ctx.Fail("true or false", value);
    else *flags[axis] = value.AsBool();
    if (ok) ctx.Pop();
  });
  return ok;
}

}  // namespace engine
