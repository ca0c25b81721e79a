/*
 * Runs an animator's state machine and writes the resulting pose to the transforms. Advance is the
 * driver: it moves state time and any cross-fade on, looks for a transition when no fade is
 * running, then samples the clips and applies them. The setters only store numbers in values_,
 * which run parallel to the controller's parameters; ConditionsHold reads them and Begin clears
 * the triggers it used. State indices and values belong to active_, so the setters, Play and
 * Advance call Sync before they touch either.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// [lifecycle]

void Animator::Awake() { Reset(); }

// Joining happens on every enable, not just the first, because AnimationSystem::Advance drops an
// animator it finds disabled.
void Animator::OnEnable() {
  if (AnimationSystem* system = GetSystem<AnimationSystem>())
    system->Join(*this);
  else
    Log::Warn("Animator on '{}' is enabled with no AnimationSystem: create one for the Runtime, or it never moves",
              Name());
}

// Compares pointers, so assigning the same controller again keeps the current state and parameter
// values. The const getters do not sync: after a swap they answer for the old controller until a
// setter, Play or Advance runs.
void Animator::Sync() {
  if (controller != active_) Reset();
}

void Animator::Reset() {
  active_ = controller;
  values_.clear();
  current_ = {};
  previous_ = {};
  fadeDuration_ = fadeTime_ = 0.0f;
  if (!active_) return;
  // Pushed in parameter order, so an index from FindParameter is also the index into values_.
  // Triggers start unset whatever their default says.
  for (const AnimatorParameter& p : active_->parameters)
    values_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
  // The clamp keeps the index in range: a default of 5 with three states starts state 2. With no
  // states at all the index stays -1, and Advance then does nothing.
  if (!active_->states.empty()) current_.state = std::clamp(active_->defaultState, 0, int(active_->states.size()) - 1);
}

// [parameters]

int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* call) const {
  // Shared lookup for the setters and getters; `call` only names the method in the warning. A
  // result of -1 makes setters leave values_ alone and getters return false or 0.
  if (!active_) {
    Log::Warn("{}(\"{}\") on Animator '{}' without a controller: set its controller first", call, name, Name());
    return -1;
  }
  const int index = active_->FindParameter(name);
  if (index < 0) {
    Log::Warn("{}(\"{}\") on Animator '{}': its controller has no such parameter", call, name, Name());
    return -1;
  }
  const AnimatorParameterType actual = active_->parameters[static_cast<size_t>(index)].type;
  if (actual != type) {
    Log::Warn("{}(\"{}\") on Animator '{}': the parameter is a {}, not a {}", call, name, Name(), TypeName(actual),
              TypeName(type));
    return -1;
  }
  return index;
}

// A trigger is a flag, not a counter: setting it twice before a transition uses it still fires one
// transition.
void Animator::SetTrigger(std::string_view name) {
  Sync();
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[size_t(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  Sync();
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[size_t(i)] = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  Sync();
  if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[size_t(i)] = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
  Sync();
  if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[size_t(i)] = value;
}

// Integers are kept as floats, which are exact up to 16777216; 16777217 would read back as
// 16777216.
void Animator::SetInteger(std::string_view name, int value) {
  Sync();
  if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
    values_[size_t(i)] = static_cast<float>(value);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[size_t(i)] != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[size_t(i)] : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(values_[size_t(i)]) : 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Trigger, "IsTriggerSet");
  return i >= 0 && values_[size_t(i)] != 0.0f;
}

// [states]

void Animator::Play(std::string_view stateName, float normalizedTime) {
  // Must come before FindState, so that the index belongs to the controller being played.
  Sync();
  const int index = active_ ? active_->FindState(stateName) : -1;
  if (index < 0) {
    Log::Warn("Play(\"{}\") on Animator '{}': {}", stateName, Name(),
              active_ ? "its controller has no such state" : "it has no controller");
    return;
  }
  // A zero fadeDuration_ is what IsInTransition takes as "no fade", so both the source state and
  // the fade times are cleared.
  previous_ = {};
  fadeDuration_ = fadeTime_ = 0.0f;
  current_.state = index;
  // Half of a 2 s clip starts at 1 s; a state without a clip has length 0 and starts at 0. The
  // pose itself is not written until the next Advance.
  current_.time = std::max(0.0f, normalizedTime) * Length(current_);
}

std::string_view Animator::CurrentStateName() const {
  if (!active_ || current_.state < 0) return {};
  return active_->states[size_t(current_.state)].name;
}

// Needs a controller and a state index of 0 or more; the callers check both.
float Animator::Length(const Playing& p) const {
  const AnimationClip* clip = active_->states[size_t(p.state)].clip.get();
  return clip ? clip->length : 0.0f;
}

float Animator::Normalized(const Playing& p) const {
  const float length = Length(p);
  // A state with no length counts as finished once any time has passed, so an exit time of 1 can
  // still be met.
  if (length <= 0.0f) return p.time > 0.0f ? 1.0f : 0.0f;
  return p.time / length;
}

float Animator::NormalizedTime() const { return active_ && current_.state >= 0 ? Normalized(current_) : 0.0f; }

float Animator::StateSpeed(const Playing& p) const { return active_->states[size_t(p.state)].speed; }

// [transitions]

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // State time is not wrapped for loops, so an exit time of 0.9 in a 2 s loop is met at 1.8 s and
  // stays met on later laps.
  if (t.hasExitTime && Normalized(current_) < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    const float v = values_[size_t(c.parameter)];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If:
        holds = v != 0.0f;
        break;
      case ConditionMode::IfNot:
        holds = v == 0.0f;
        break;
      case ConditionMode::Greater:
        holds = v > c.threshold;
        break;
      case ConditionMode::Less:
        holds = v < c.threshold;
        break;
      case ConditionMode::Equals:
        holds = v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        holds = v != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::CheckTransitions() {
  // Transitions from any state go first, as they are meant to cut in from wherever play is.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : active_->transitions) {
      // An any-state transition into the current state is skipped; otherwise a bool that stays
      // true would restart that state again and again. A transition that names the state as its
      // source may lead back to it. Within a pass the first match in list order wins, and at most
      // one fires per step.
      const bool fromHere = pass == 0 ? t.from == AnimatorTransition::kAnyState && t.to != current_.state
                                      : t.from == current_.state;
      if (fromHere && ConditionsHold(t)) return Begin(t);
    }
}

void Animator::Begin(const AnimatorTransition& t) {
  // Only the triggers this transition tested are used up; others stay set for a later one.
  for (const AnimatorCondition& c : t.conditions)
    if (active_->parameters[size_t(c.parameter)].type == AnimatorParameterType::Trigger) values_[size_t(c.parameter)] = 0.0f;
  if (t.duration > 0.0f) {
    // Moving keeps the old state's time and bindings, so it plays on while it fades out. With a
    // duration of 0 this is skipped and the change is a hard cut.
    previous_ = std::move(current_);
    fadeDuration_ = t.duration;
    fadeTime_ = 0.0f;
  }
  // A fresh Playing starts at time 0 with no bound clip, which makes Apply bind it on first use.
  current_ = {};
  current_.state = t.to;
}

// [pose]

void Animator::Bind(Playing& p) {
  const AnimationClip* clip = active_->states[size_t(p.state)].clip.get();
  p.boundClip = clip;
  p.bindings.clear();
  if (!clip) return;
  // Paths are resolved once per binding, not per frame, so a bone added later is not picked up
  // until the state is bound again. The track pointers stay valid because active_ keeps the
  // controller, and through it the clip, alive.
  for (const ClipTrack& track : clip->tracks) {
    Transform* target = track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
    if (!target)
      Log::Warn("Animator on '{}': clip '{}' animates '{}', which is not below it", Name(), clip->name, track.path);
    // A missing target is stored as well; Apply skips it, so the warning appears once per binding
    // rather than every frame.
    p.bindings.push_back({&track, target});
  }
}

// Blends from the value the transform holds now towards the clip's sample. Transforms without a
// track keep what they have, as nothing is reset to a rest pose.
void Animator::Apply(Playing& p, float weight) {
  const AnimationClip* clip = active_->states[size_t(p.state)].clip.get();
  if (p.boundClip != clip) Bind(p);
  if (!clip) return;
  const float t = clip->WrapTime(p.time);
  for (const Binding& b : p.bindings) {
    Transform* target = b.target.Get();
    if (!target) continue;
    switch (b.track->property) {
      case ClipProperty::LocalPosition:
        target->SetLocalPosition(Vector3::LerpUnclamped(target->LocalPosition(), b.track->SampleVector(t), weight));
        break;
      case ClipProperty::LocalRotation:
        target->SetLocalRotation(Quaternion::Slerp(target->LocalRotation(), b.track->SampleRotation(t), weight));
        break;
      case ClipProperty::LocalScale:
        target->SetLocalScale(Vector3::LerpUnclamped(target->LocalScale(), b.track->SampleVector(t), weight));
        break;
    }
  }
}

void Animator::Advance(float seconds) {
  Sync();
  if (!active_ || current_.state < 0) return;
  // A negative `speed` acts as a pause, not as reverse play.
  const float step = std::max(0.0f, seconds * speed);
  current_.time += step * StateSpeed(current_);
  if (IsInTransition()) {
    previous_.time += step * StateSpeed(previous_);
    // The fade ignores the states' own speeds but follows the animator's: a 0.4 s fade at speed 2
    // lasts 0.2 s of game time.
    fadeTime_ += step;
    if (fadeTime_ >= fadeDuration_) {
      previous_ = {};
      fadeDuration_ = fadeTime_ = 0.0f;
    }
  }
  // Runs after a finished fade was cleared, so the next transition can begin in the same step.
  // While a fade runs nothing is tested, and triggers wait.
  if (!IsInTransition()) CheckTransitions();
  if (IsInTransition()) {
    // The order matters: the old state is written in full, then the new one is blended over it. If
    // they give x = 2 and x = 6, 0.1 s into a 0.4 s fade the weight is 0.25 and x becomes 3. In
    // the step that begins a fade the weight is 0.
    Apply(previous_, 1.0f);
    Apply(current_, fadeTime_ / fadeDuration_);
  } else {
    Apply(current_, 1.0f);
  }
}

}  // namespace engine
