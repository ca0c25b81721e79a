#pragma once
// What the chair and trousers pranks share: the posed character's limb targets, the push that
// throws two of them outwards at the start, the swing that turns a target about its centre, one
// step per physics step, until it points at the wanted angle seen from `RootM`, and the run of
// the prank from the button to its decision. A prank of this kind says only which swings it
// plays, where its push starts from and what its win sets off.
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/pranks/ani_parents.h"

namespace game {

class SwingingPrank : public AniParents {
 public:
  /// One limb's swing at the decision.
  struct Swing {
    int index;          ///< into bodyTarget and cetnerTransform
    float targetAngle;  ///< degrees, seen from RootM
    float speed;        ///< degrees per physics step; positive turns +x towards +y
    bool logAngle;      ///< writes each step's angle to the debug log
  };

  /// Game seconds from the prank button to the decision.
  static constexpr float kDecisionDelay = 1.5f;

  /// Scene data: the posed character's reference point for the push and the swing angle; default none.
  engine::Ref<engine::Transform> RootM;
  /// Scene data: the limb targets that the prank pushes and swings, by limb index; default empty.
  std::vector<engine::Ref<engine::Transform>> bodyTarget;
  /// Scene data: per limb, the point its target swings about; default empty.
  std::vector<engine::Ref<engine::Transform>> cetnerTransform;
  /// Set when the prank starts; a second StartAni does nothing.
  bool started = false;

  /// Warns once for each swing that the stage as placed could not end by its angle (its target,
  /// turning about its centre, never points at the wanted angle seen from RootM).
  void Start() override;
  /// Plays the prank once: the gravity rig takes over and targets 0 and 1 are pushed out; after
  /// kDecisionDelay the pose is read back, every swing starts and the decision is read. A win
  /// runs PlayWin and reports the win, a loss runs PlayLoss and reports the loss; either way the
  /// prankster's face and the camera show the moment (ShowDecision).
  void StartAni() final;
  /// One limb's swing, logging its angle when its entry of Swings() says so.
  engine::Sequence RotateLimbRoutine(int index, float targetAngle, float speed);

 protected:
  /// From the next physics step on, each step: turn target `index` by `speed` degrees about the
  /// Z axis through its centre, hand the limb's pose to the gravity rig (SteerLimb), and end once the angle
  /// from the target to `RootM` is within the swing window of `targetAngle` or has gone across
  /// it. A swing that has not ended after detail::SwingStepLimit steps (its geometry never
  /// points the target that way) stops with one warning. `logAngle` writes each step's angle to
  /// the debug log.
  engine::Sequence SwingLimb(int index, float targetAngle, float speed, bool logAngle);
  /// This prank's swings, in the order it starts them.
  virtual std::span<const Swing> Swings() const = 0;
  /// Whether the start pushes targets 0 and 1 away from their own entries of `cetnerTransform`
  /// (otherwise away from `RootM`).
  virtual bool PushesFromCentres() const = 0;
  /// What a winning decision sets off in the stage; the win's report starts right after it.
  virtual void PlayWin() = 0;
  /// What a losing decision sets off: the prank is caught.
  virtual void PlayLoss() = 0;
  /// Where the prank happens (world), for the camera's push at the decision.
  virtual engine::Vector3 Focus() const = 0;
  /// Whether a win blasts (the camera shakes).
  virtual bool Blasts() const { return false; }

 private:
  engine::Sequence Play();
  /// Targets 0 and 1 move kPushDistance away from their push origin (PushesFromCentres).
  void PushLimbs();
  /// Starts every swing of Swings(). The gravity rig stays a ragdoll through them: it falls and
  /// lies on what is under it, and the swings move its limbs as muscles would (SteerLimb).
  void StartSwings();
  /// Hands swing `index`'s pose to the gravity rig for one physics step: each dynamic body of the
  /// limb below `cetnerTransform[index]` gets the spin that turns it, against its parent as it is
  /// now, onto the posed rig's local rotation; the rig's bones that carry no dynamic body take
  /// the posed local pose; every other body is left to physics. With `stop` the limb's bodies
  /// stop spinning instead, and nothing is posed.
  void SteerLimb(int index, bool stop);
  /// Whether turning target `s.index` about its centre from where it stands now reaches or
  /// goes across `s.targetAngle` within the step limit (RootM held still).
  bool CanEnd(const Swing& s) const;
  engine::Transform* Limb(const std::vector<engine::Ref<engine::Transform>>& list, int index, const char* field) const;
};

}  // namespace game
