/*
 * Each Solve steps the fade, gathers the bone and its parents, puts their base rotations back and
 * then turns them from the topmost parent down to the bone. states_ carries the outcome to the
 * next solve, so every turn starts from the base and does not pile up.
 */
#include "engine/ik/look_at_solver.h"

#include "engine/core/log.h"
#include "engine/ik/ik_system.h"

namespace engine {

void LookAtSolver::Awake() { states_.clear(); }

void LookAtSolver::OnEnable() {
  IkSystem* system = GetSystem<IkSystem>();
  if (!system) {
    Log::Warn("LookAtSolver on '{}' enabled with no IkSystem: it turns only when Solve is called", Name());
    return;
  }
  system->Add(*this);
}

void LookAtSolver::OnDisable() {
  if (IkSystem* system = JoinedSystem<IkSystem>(system_)) system->Remove(*this);
  system_ = 0;
}

void LookAtSolver::Solve(float deltaTime) {
  const float goal = on ? Mathf::Clamp01(weight) : 0.0f;
  // The first solve, with current_ still at -1, starts at the goal without a fade. Later, a
  // weightSpeed of 4 and a deltaTime of 0.05 move the weight by at most 0.2.
  if (current_ < 0.0f || weightSpeed <= 0.0f)
    current_ = goal;
  else
    current_ = Mathf::MoveTowards(current_, goal, weightSpeed * deltaTime);

  if (chainWeights.empty()) {
    if (!warnedShort_) Log::Warn("LookAtSolver on '{}': chainWeights is empty (give at least the bone's own)", Name());
    warnedShort_ = true;
    return;
  }
  bones_.clear();
  Transform* t = &GetTransform();
  // bones_[0] is the bone itself and each later entry the parent of the one before, so one index
  // serves bones_, chainWeights and states_.
  for (size_t i = 0; i < chainWeights.size(); ++i, t = t->Parent()) {
    if (!t) {
      if (!warnedShort_)
        Log::Warn("LookAtSolver on '{}': {} chainWeights need {} parents above it, found {}", Name(),
                  chainWeights.size(), chainWeights.size() - 1, i - 1);
      warnedShort_ = true;
      return;
    }
    bones_.push_back(t);
  }
  warnedShort_ = false;
  if (states_.size() != bones_.size()) {
    states_.resize(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) states_[i] = {bones_[i]->LocalRotation(), bones_[i]->LocalRotation()};
  }

  // Back to the base pose, adopting any rotation written by others since the last solve.
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Quaternion now = bones_[i]->LocalRotation();
    if (now != states_[i].written) states_[i].base = now;
    if (now != states_[i].base) bones_[i]->SetLocalRotation(states_[i].base);
  }

  const Transform* goalTransform = target.Get();
  if (goalTransform && current_ > 0.0f) {
    const Vector3 lookAt = goalTransform->Position();
    const Transform& bone = *bones_[0];
    // Parents go first because turning one also moves the bone, whose position and forward are
    // therefore read again at each step. With chainWeights {1, 0.5} and current_ at 1, the parent
    // takes half the angle and the bone then closes what is left.
    for (size_t i = bones_.size(); i-- > 0;) {
      const Vector3 toTarget = lookAt - bone.Position();
      const Vector3 forward = bone.Rotation() * forwardAxis;
      if (toTarget.SqrMagnitude() < 1e-12f || forward.SqrMagnitude() < 1e-12f) break;
      const Quaternion full = Quaternion::FromToRotation(forward, toTarget);
      const Quaternion part =
          Quaternion::Slerp(Quaternion::Identity(), full, Mathf::Clamp01(chainWeights[i]) * current_);
      bones_[i]->SetRotation(part * bones_[i]->Rotation());
    }
  }
  // Runs without a target too, and reads local rotations back because SetRotation was given world
  // ones while the next solve compares local ones.
  for (size_t i = 0; i < bones_.size(); ++i) states_[i].written = bones_[i]->LocalRotation();
}

}  // namespace engine
