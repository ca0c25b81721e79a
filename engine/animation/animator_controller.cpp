/*
 * Builds an AnimatorController from JSON and replaces the names in it with indices.
 * ParseAnimatorController reads parameters, then states, the default state and last the
 * transitions, because each later section looks up names that an earlier one added.
 * ControllerReader does the sections and shares one error reader with the caller, and a recorded
 * failure stops the sections that follow. Animator indexes states and parameters without range
 * checks, so every index stored in a transition or condition must be resolved here.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/detail/animation_reader.h"
#include "engine/core/data_document.h"
#include "engine/core/quoted.h"

namespace engine {

namespace {

// Matching is exact and case-sensitive; unknown text returns false and leaves `out` as it was.
bool ReadParameterType(std::string_view text, AnimatorParameterType& out) {
  if (text == "float") out = AnimatorParameterType::Float;
  else if (text == "int") out = AnimatorParameterType::Int;
  else if (text == "bool") out = AnimatorParameterType::Bool;
  else if (text == "trigger") out = AnimatorParameterType::Trigger;
  else return false;
  return true;
}

bool ReadMode(std::string_view text, ConditionMode& out) {
  if (text == "if") out = ConditionMode::If;
  else if (text == "ifNot") out = ConditionMode::IfNot;
  else if (text == "greater") out = ConditionMode::Greater;
  else if (text == "less") out = ConditionMode::Less;
  else if (text == "equals") out = ConditionMode::Equals;
  else if (text == "notEqual") out = ConditionMode::NotEqual;
  else return false;
  return true;
}

/// Which modes make sense for which parameter type.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
  switch (type) {
    // A trigger can only be tested for being set, the one test that goes with Animator::Begin
    // clearing it afterwards.
    case AnimatorParameterType::Trigger:
      return mode == ConditionMode::If;
    case AnimatorParameterType::Bool:
      return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    // Floats get no exact tests: a value summed from ten steps of 0.1f, for instance, does not
    // land exactly on 1.
    case AnimatorParameterType::Float:
      return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    // Leaves the four comparisons; an integer is not tested as a flag.
    case AnimatorParameterType::Int:
      return mode != ConditionMode::If && mode != ConditionMode::IfNot;
  }
  return false;
}

// Fills one controller section by section. The section methods return nothing: success or failure
// is read from `r` afterwards.
class ControllerReader {
 public:
  // Both arguments are kept by reference and must outlive the reader.
  ControllerReader(AnimatorController& c, const ClipSource& clips) : c_(c), clips_(clips) {}
  detail::AnimationReader r;

  void Parameters(const DataValue& list) {
    if (!list.IsArray()) return void(r.Fail("/parameters", "expected an array"));
    for (size_t i = 0; !r.Failed() && i < list.Size(); ++i) {
      const std::string at = "/parameters/" + std::to_string(i);
      const DataValue& p = list.At(i);
      if (!r.OnlyKeys(p, at, {"name", "type", "default"})) return;
      AnimatorParameter param;
      std::string type;
      if (p.Find("name").IsMissing() || !r.String(p.Find("name"), at + "/name", param.name)) return void(r.Fail(at, "a parameter needs a name"));
      // Names must be unique because FindParameter returns the first match, so a second entry
      // could never be reached.
      if (c_.FindParameter(param.name) >= 0) return void(r.Fail(at + "/name", "a second parameter of this name"));
      if (p.Find("type").IsMissing() || !r.String(p.Find("type"), at + "/type", type) || !ReadParameterType(type, param.type))
        return void(r.Fail(at + "/type", "expected float, int, bool or trigger"));
      if (!p.Find("default").IsMissing()) {
        if (param.type == AnimatorParameterType::Bool) {
          bool b = false;
          // Stored as 1 or 0, the form in which Animator keeps and tests bools.
          if (r.Bool(p.Find("default"), at + "/default", b)) param.defaultValue = b ? 1.0f : 0.0f;
        } else if (param.type == AnimatorParameterType::Trigger) {
          return void(r.Fail(at + "/default", "a trigger starts unset and takes no default"));
        } else {
          r.Number(p.Find("default"), at + "/default", param.defaultValue);
        }
      }
      c_.parameters.push_back(std::move(param));
    }
  }

  void States(const DataValue& list) {
    if (!list.IsArray() || list.Size() == 0) return void(r.Fail("/states", "expected an array of at least one state"));
    for (size_t i = 0; !r.Failed() && i < list.Size(); ++i) {
      const std::string at = "/states/" + std::to_string(i);
      const DataValue& s = list.At(i);
      if (!r.OnlyKeys(s, at, {"name", "clip", "speed"})) return;
      AnimatorState state;
      if (s.Find("name").IsMissing() || !r.String(s.Find("name"), at + "/name", state.name)) return void(r.Fail(at, "a state needs a name"));
      // Reserved because StateIndex gives this name a special meaning as a transition's source.
      if (state.name == "Any") return void(r.Fail(at + "/name", "\"Any\" stands for every state in transitions"));
      if (c_.FindState(state.name) >= 0) return void(r.Fail(at + "/name", "a second state of this name"));
      if (!s.Find("speed").IsMissing() && !r.Number(s.Find("speed"), at + "/speed", state.speed)) return;
      // A missing clip and an explicit null mean the same: a state that poses nothing and has
      // length 0.
      if (!s.Find("clip").IsMissing() && !s.Find("clip").IsNull()) {
        std::string path;
        if (!r.String(s.Find("clip"), at + "/clip", path)) return;
        // The source is asked once per state, even when two states name the same path. It can fail
        // in two ways, with an error or with a null clip, and both are reported at this state's
        // "clip".
        Result<AnimationClipPtr> clip = clips_(path);
        if (clip.HasError()) return void(r.Fail(at + "/clip", clip.GetError()));
        if (!clip.Get()) return void(r.Fail(at + "/clip", "clip not found"));
        state.clip = std::move(clip).Get();
      }
      c_.states.push_back(std::move(state));
    }
  }

  // Turns a state name into its index. Both failure paths return -2, including the one where
  // FindState gave -1. Where `allowAny` is false, "Any" goes through the ordinary lookup and
  // fails, as States admits no state of that name.
  int StateIndex(const DataValue& v, const std::string& at, bool allowAny) {
    std::string name;
    if (!r.String(v, at, name)) return -2;
    if (allowAny && name == "Any") return AnimatorTransition::kAnyState;
    const int index = c_.FindState(name);
    if (index < 0) r.Fail(at, "no state named " + Quoted(name));
    return index < 0 ? -2 : index;
  }

  void Condition(const DataValue& k, const std::string& at, AnimatorTransition& t) {
    if (!r.OnlyKeys(k, at, {"parameter", "mode", "threshold"})) return;
    AnimatorCondition cond;
    std::string name, mode;
    if (k.Find("parameter").IsMissing() || !r.String(k.Find("parameter"), at + "/parameter", name))
      return void(r.Fail(at, "a condition needs a parameter"));
    // Depends on Parameters having run, since only names already in the controller are found.
    cond.parameter = c_.FindParameter(name);
    if (cond.parameter < 0) return void(r.Fail(at + "/parameter", "no parameter named " + Quoted(name)));
    // A condition without a "mode" keeps the default of AnimatorCondition, and that default must
    // still fit the parameter's type in the check below.
    if (!k.Find("mode").IsMissing() && (!r.String(k.Find("mode"), at + "/mode", mode) || !ReadMode(mode, cond.mode)))
      return void(r.Fail(at + "/mode", "expected if, ifNot, greater, less, equals or notEqual"));
    if (!ModeFits(cond.mode, c_.parameters[static_cast<size_t>(cond.parameter)].type))
      return void(r.Fail(at + "/mode", "this mode does not fit the parameter's type"));
    // If and IfNot never read the threshold, so it may be left out or given without effect there.
    if (!k.Find("threshold").IsMissing() && !r.Number(k.Find("threshold"), at + "/threshold", cond.threshold)) return;
    t.conditions.push_back(cond);
  }

  void Transitions(const DataValue& list) {
    if (!list.IsArray()) return void(r.Fail("/transitions", "expected an array"));
    // The list order is kept and matters: Animator::CheckTransitions takes the first transition in
    // it that holds.
    for (size_t i = 0; !r.Failed() && i < list.Size(); ++i) {
      const std::string at = "/transitions/" + std::to_string(i);
      const DataValue& j = list.At(i);
      if (!r.OnlyKeys(j, at, {"from", "to", "duration", "hasExitTime", "exitTime", "conditions"})) return;
      if (j.Find("from").IsMissing() || j.Find("to").IsMissing()) return void(r.Fail(at, "a transition needs \"from\" and \"to\""));
      AnimatorTransition t;
      // Only the source may be "Any"; a target has to be one particular state.
      t.from = StateIndex(j.Find("from"), at + "/from", true);
      t.to = StateIndex(j.Find("to"), at + "/to", false);
      // A duration of 0 is allowed and means a cut without a cross-fade.
      if (!j.Find("duration").IsMissing() && r.Number(j.Find("duration"), at + "/duration", t.duration) && t.duration < 0.0f)
        r.Fail(at + "/duration", "a duration is seconds, 0 or more");
      if (!j.Find("hasExitTime").IsMissing()) r.Bool(j.Find("hasExitTime"), at + "/hasExitTime", t.hasExitTime);
      // Counted in clip lengths, not seconds: 0.75 on a 2 s clip is reached at 1.5 s. It is stored
      // even without hasExitTime, but is not tested then.
      if (!j.Find("exitTime").IsMissing()) r.Number(j.Find("exitTime"), at + "/exitTime", t.exitTime);
      if (!j.Find("conditions").IsMissing()) {
        const DataValue& conds = j.Find("conditions");
        if (!conds.IsArray()) return void(r.Fail(at + "/conditions", "expected an array"));
        for (size_t k = 0; !r.Failed() && k < conds.Size(); ++k)
          Condition(conds.At(k), at + "/conditions/" + std::to_string(k), t);
      }
      // With no conditions and no exit time, Animator::ConditionsHold has nothing that could
      // return false.
      if (!r.Failed() && t.conditions.empty() && !t.hasExitTime)
        r.Fail(at, "a transition without conditions needs hasExitTime, or it would fire every frame");
      // Keeps a transition with an unresolved index of -2 out of the controller.
      if (!r.Failed()) c_.transitions.push_back(std::move(t));
    }
  }

 private:
  AnimatorController& c_;
  // Called while states are read, to turn clip paths into clips.
  const ClipSource& clips_;
};

}  // namespace

// A linear search for an exact name, giving the position in `states` or -1.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// The index returned is also the parameter's slot in an Animator's values.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

Result<AnimatorControllerPtr> ParseAnimatorController(std::string_view json, const ClipSource& clips) {
  DataDocument parsed;
  if (const Result<void> read = parsed.Parse(json); read.HasError()) return read.GetFailure();
  const DataValue doc = parsed.Root();

  auto controller = std::make_shared<AnimatorController>();
  ControllerReader reader(*controller, clips);
  detail::AnimationReader& r = reader.r;
  if (!r.OnlyKeys(doc, "", {"parameters", "states", "defaultState", "transitions"})) return Failure{r.ErrorText()};
  if (!doc.Find("parameters").IsMissing()) reader.Parameters(doc.Find("parameters"));
  // States are mandatory, unlike parameters, and an empty array is refused as well, so a parsed
  // controller always has a state to start in.
  if (!r.Failed()) {
    if (!doc.Find("states").IsMissing())
      reader.States(doc.Find("states"));
    else
      r.Fail("/states", "a controller needs an array of states");
  }
  // Needs the states read first. When the key is absent, the controller keeps its built-in default
  // index.
  if (!r.Failed() && !doc.Find("defaultState").IsMissing()) {
    const int index = reader.StateIndex(doc.Find("defaultState"), "/defaultState", false);
    if (index >= 0) controller->defaultState = index;
  }
  // Comes last because it resolves both state and parameter names.
  if (!r.Failed() && !doc.Find("transitions").IsMissing()) reader.Transitions(doc.Find("transitions"));
  // The one check that covers the sections above; after a failure the half-filled controller is
  // dropped and only the error text goes out.
  if (r.Failed()) return Failure{r.ErrorText()};
  return AnimatorControllerPtr(std::move(controller));
}

}  // namespace engine
