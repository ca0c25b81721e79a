#pragma once
// The state machine an Animator runs: parameters, states with clips, and transitions between
// them. Controllers are assets read from JSON; clips are named by asset path:
//
//   {"parameters": [{"name": "Action", "type": "trigger"}],
//    "states": [{"name": "Idle", "clip": "clips/audience_idle.json"},
//               {"name": "Cheer", "clip": "clips/audience_cheer.json", "speed": 1.2}],
//    "defaultState": "Idle",
//    "transitions": [{"from": "Idle", "to": "Cheer", "duration": 0.2,
//                     "conditions": [{"parameter": "Action"}]},
//                    {"from": "Cheer", "to": "Idle", "hasExitTime": true, "exitTime": 1.0}]}
//
// "from": "Any" leaves any state but the target itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0.0f;  ///< numbers as they are, bools as 0 or 1; default 0
};

/// If: a trigger is set or a bool is true. IfNot: a bool is false. The rest compare numbers.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  ///< index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  ///< state index, or kAnyState
  int to = 0;
  float duration = 0.0f;     ///< seconds of cross-fade, default 0 (a cut)
  bool hasExitTime = false;  ///< also wait until the source reaches exitTime
  float exitTime = 1.0f;     ///< normalised time of the source (1 = one full length), default 1
  std::vector<AnimatorCondition> conditions;  ///< all must hold; none means exit time alone
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;  ///< null holds the pose the state was entered with
  float speed = 1.0f;     ///< multiplies the animator's speed, default 1
};

class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  /// Index by name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// Finds a clip by asset path for a state; an error that says why when it cannot be loaded.
using ClipSource = std::function<Result<AnimationClipPtr>(std::string_view path)>;

/// Parses the controller format above, loading each state's clip through `clips`. The error
/// names the place in the text.
Result<AnimatorControllerPtr> ParseAnimatorController(std::string_view json, const ClipSource& clips);

}  // namespace engine
