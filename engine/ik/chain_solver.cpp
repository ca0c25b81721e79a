#include "engine/ik/chain_solver.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ik/detail/shortest_turn.h"
#include "engine/ik/ik_system.h"

namespace engine {

void ChainSolver::Awake() { CaptureRestPose(); }

void ChainSolver::OnEnable() {
  IkSystem* system = GetSystem<IkSystem>();
  if (!system) {
    Log::Warn("ChainSolver on '{}' enabled with no IkSystem: it solves only when Solve is called", Name());
    return;
  }
  system->Add(*this);
}

void ChainSolver::OnDisable() {
  if (IkSystem* system = JoinedSystem<IkSystem>(system_)) system->Remove(*this);
  system_ = 0;
}

bool ChainSolver::CollectBones() {
  bones_.clear();
  if (chainLength < 1) {
    if (!warnedShort_) Log::Warn("ChainSolver on '{}': chainLength {} must be at least 1", Name(), chainLength);
    warnedShort_ = true;
    return false;
  }
  bones_.resize(static_cast<size_t>(chainLength) + 1);
  Transform* t = &GetTransform();
  bones_.back() = t;
  for (int i = 0; i < chainLength; ++i) {
    t = t->Parent();
    if (!t) {
      if (!warnedShort_)
        Log::Warn("ChainSolver on '{}': chainLength {} needs {} parents above it, found {}", Name(), chainLength,
                  chainLength, i);
      warnedShort_ = true;
      bones_.clear();
      return false;
    }
    bones_[static_cast<size_t>(chainLength - 1 - i)] = t;
  }
  warnedShort_ = false;
  return true;
}

void ChainSolver::CaptureRestPose() {
  rest_.clear();
  if (chainLength < 1) return;
  const Transform* t = &GetTransform();
  for (int i = 0; i < chainLength && t->Parent(); ++i) {
    t = t->Parent();
    rest_.push_back(t->LocalRotation());
  }
  std::reverse(rest_.begin(), rest_.end());
}

bool ChainSolver::Solve() {
  const Transform* goal = target.Get();
  if (!goal) return false;
  // When nothing in the chain or above it changed (a re-parent counts) since this solver last wrote
  // its pose, the bones are the same and the joints the write left are the pose: the walks that
  // collect the bones and read the joints from the transforms are skipped.
  bool unchanged = writtenVersion_ != 0 && GetTransform().WorldVersion() == writtenVersion_ && chainLength == writtenLength_;
  if (!unchanged && !CollectBones()) return false;
  const size_t n = bones_.size() - 1;
  if (rest_.size() != n) CaptureRestPose();  // chainLength changed since wake-up: the pose now is the rest

  const float snap = Mathf::Clamp01(snapBackStrength);
  if (snap > 0.0f) {
    for (size_t k = 0; k < n; ++k)
      bones_[k]->SetLocalRotation(Quaternion::Slerp(bones_[k]->LocalRotation(), rest_[k], snap));
    unchanged = false;
  }
  if (!unchanged) ReadPose();

  const Transform* poleTransform = pole.Get();
  const Vector3 polePosition = poleTransform ? poleTransform->Position() : Vector3::Zero();
  last_ = SolveFabrik(joints_, lengths_, goal->Position(), poleTransform ? &polePosition : nullptr,
                      {.maxIterations = iterations, .tolerance = tolerance});

  if (!last_.moved) {
    // Nothing to write: the transforms keep their versions. The joints may have moved by less than
    // counts as a move, so the next solve reads the pose again.
    writtenVersion_ = 0;
    return true;
  }

  // Each bone turns, in its parent's frame, so that its child offset points where the solve put it.
  // The joints are then put where the written rotations place them, in the very operations
  // ReadPose would use, so a next solve that skips reading starts from exactly the same pose.
  Quaternion parent = parentRotation_;
  Vector3 solvedFrom = joints_[0];
  for (size_t k = 0; k < n; ++k) {
    const Quaternion local = bones_[k]->LocalRotation();
    const Vector3 wanted = Quaternion::Inverse(parent) * (joints_[k + 1] - solvedFrom);
    solvedFrom = joints_[k + 1];
    const float lengthSq = lengths_[k] * lengths_[k];
    if (lengthSq > 0.0f)  // a zero-length bone has no direction to turn
      bones_[k]->SetLocalRotation(detail::ShortestTurnUnnormalised(local * offsets_[k], wanted, lengthSq) * local);
    parent = parent * bones_[k]->LocalRotation();
    joints_[k + 1] = joints_[k] + parent * offsets_[k];
  }
  writtenVersion_ = GetTransform().WorldVersion();
  writtenLength_ = chainLength;
  return true;
}

void ChainSolver::ReadPose() {
  // The base's world placement in one walk up, then the chain walked down; scales are taken as the
  // product of local scales (exact for the uniform scales of a rig).
  const size_t n = bones_.size() - 1;
  Transform* base = bones_[0];
  Vector3 basePosition = base->LocalPosition();
  parentRotation_ = Quaternion::Identity();
  Vector3 scale = base->LocalScale();
  for (const Transform* p = base->Parent(); p; p = p->Parent()) {
    basePosition = p->LocalPosition() + p->LocalRotation() * Vector3::Scale(p->LocalScale(), basePosition);
    parentRotation_ = p->LocalRotation() * parentRotation_;
    scale = Vector3::Scale(p->LocalScale(), scale);
  }
  Quaternion rotation = parentRotation_ * base->LocalRotation();
  joints_.resize(n + 1);
  lengths_.resize(n);
  offsets_.resize(n);
  joints_[0] = basePosition;
  for (size_t k = 0; k < n; ++k) {
    const Transform* child = bones_[k + 1];
    offsets_[k] = Vector3::Scale(scale, child->LocalPosition());
    lengths_[k] = offsets_[k].Magnitude();
    joints_[k + 1] = joints_[k] + rotation * offsets_[k];
    scale = Vector3::Scale(scale, child->LocalScale());
    rotation = rotation * child->LocalRotation();
  }
}

}  // namespace engine
