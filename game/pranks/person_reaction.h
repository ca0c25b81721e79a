#pragma once
// How a person in a stage meets a prank: its face changes and its figure moves. The figure is the
// simple one every person has (an upper body with a head and two arms hanging from the
// shoulders); a move turns those parts from where they stood when it began, easing in, in the
// frame's after-update pass, and stops the figure's idle animation so that nothing else poses
// them. A person that becomes a ragdoll keeps its expression on the ragdoll's face.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class Face;

enum class Reaction {
  None,
  Laugh,         ///< laughing face; the figure is left to its own animation
  Gasp,          ///< startled face, hands up
  CoverUp,       ///< startled, then embarrassed, covering up with both hands, hunched
  WakeCoughing,  ///< wakes coughing: head up, a hand to the mouth, the body jolting with each cough
  Catch,         ///< startled, then angry, turning to the prankster and pointing at him
  Tumble,        ///< startled as the seat goes, embarrassed once down (the fall is the ragdoll's, the
                 ///< figure is left alone)
};

class PersonReaction final : public engine::Component {
 public:
  /// Seconds a move takes to ease in, and the startled look before a catch or a cover-up.
  static constexpr float kEaseSeconds = 0.3f;
  static constexpr float kStartleSeconds = 0.3f;
  /// Seconds from a tumble to the embarrassed face on the ground.
  static constexpr float kTumbleSeconds = 1.2f;
  /// Coughs a second while waking coughing.
  static constexpr float kCoughsPerSecond = 2.5f;

  /// Scene data: the idle figure's face, and the ragdoll's (none: the person has no ragdoll); default none.
  engine::Ref<Face> face;
  engine::Ref<Face> ragDollFace;
  /// Scene data: the figure's parts; a part left out does not move; default none.
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::Transform> head;
  engine::Ref<engine::Transform> armL;
  engine::Ref<engine::Transform> armR;
  /// Scene data: the figure's idle animation, stopped when a move starts; default none.
  engine::Ref<engine::Animator> animator;
  /// Scene data: degrees the body turns at most towards what it catches (the head looks round up
  /// to 25 more); default 65.
  float turnLimit = 65.0f;

  /// Starts `reaction`; `towards` (world) is where the prankster is, for a catch.
  void React(Reaction reaction, engine::Vector3 towards = {});
  Reaction Current() const { return reaction_; }

  void LateUpdate() override;

 private:
  struct Pose {
    engine::Quaternion body, head, armL, armR;
    engine::Vector3 bodyShift;
  };
  /// The move's pose `t` seconds in, as turns from the rest pose.
  Pose Move(float t) const;
  /// Shows this moment of the move: the face and the parts.
  void Apply();
  /// The arm pointing at `towards` from its shoulder, as a turn of its hanging direction.
  engine::Quaternion Pointing(const engine::Transform* arm) const;

  Reaction reaction_ = Reaction::None;
  engine::Vector3 towards_;
  float time_ = 0.0f;
  float catchTurn_ = 0.0f;  ///< degrees about the body's up, towards the prankster
  bool pointLeft_ = true;   ///< which arm points
  Pose rest_{};
  Pose beforeAll_{};       ///< the parts as they stood before the first reaction
  bool reacted_ = false;
};

}  // namespace game
