#pragma once
// The trousers prank: two limbs are thrown out and swing; on a win the trousers slide down, a
// sprite shows and the audience reacts (trigger "Action" on each of their animators).
#include <vector>

#include "engine/core/ref.h"
#include "game/pranks/person_reaction.h"
#include "game/pranks/swinging_prank.h"

namespace engine {
class Animator;
}

namespace game {

class AniCtrl2 final : public SwingingPrank {
 public:
  /// Units per second the trousers slide down in their parent's space.
  static constexpr float kPantsDownSpeed = 4.0f;
  /// Local height at or below which the slide stops.
  static constexpr float kPantsDownHeight = 0.1f;
  /// The trigger each audience animator gets on a win.
  static constexpr const char* kAudienceTrigger = "Action";

  /// Scene data: the trousers, slid down in their parent's space; default none.
  engine::Ref<engine::Transform> pants;
  /// Scene data: the audience's animators; default empty.
  std::vector<engine::Ref<engine::Animator>> audianceAnimator;
  /// Scene data: shown when the prank wins, hidden when the component is created; default none.
  engine::Ref<engine::GameObject> sprite;
  /// Scene data: played as the trousers start to slide; default none (silent).
  engine::Ref<engine::AudioSource> dropSound;
  /// Scene data: played as the audience reacts; default none (silent).
  engine::Ref<engine::AudioSource> laughSound;
  /// Scene data: the trousers' wearer, who covers up at a win and catches the prankster at a
  /// loss; default none (nobody reacts).
  engine::Ref<PersonReaction> victim;

  /// From the next physics step on, the trousers move down until their local height is at most kPantsDownHeight.
  engine::Sequence PantsDownRoutine();

  void Awake() override;

 protected:
  std::span<const Swing> Swings() const override;
  bool PushesFromCentres() const override { return true; }
  /// The trousers slide down, the sprite shows, the wearer covers up and the audience laughs.
  void PlayWin() override;
  /// The trousers stay up; their wearer turns round and catches the prankster, the audience gasps.
  void PlayLoss() override;
  engine::Vector3 Focus() const override;

 private:
  /// Every audience member's reaction gets `reaction`.
  void AudienceReact(Reaction reaction);
};

}  // namespace game
