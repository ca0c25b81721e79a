#pragma once
// Teaches the game on the play screen, from each stage's own word on its targets (TargetGuide).
// On a player's first stage a hand drags the right knob onto the first target, again and again,
// until a target is first touched. Whenever a player has held knobs for a while without touching
// one more target, a hint says what to try for the target they work at. Every
// text it shows is named by its scene data (a key of the text tables), so the screen's words stay
// in one place, in every language.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/sequence.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class PlayScreen;
class TargetGuide;
enum class TargetTip : int;

class PlayCoach final : public engine::Component {
 public:
  /// Real seconds of one pass of the hand: in at the knob, the drag, out at the goal.
  static constexpr float kHandSeconds = 2.2f;

  /// Scene data: the hand (a layout rect whose pivot is the fingertip), hidden in the data; default none.
  engine::Ref<engine::Transform> hand;
  /// Scene data: the hint line's object (shown only while a hint is given); default none.
  engine::Ref<engine::GameObject> hintView;
  /// Scene data: the hint line's text; default none.
  engine::Ref<engine::Text> hintText;
  /// Scene data: the screen's usual line, hidden while a hint shows and once the prank starts;
  /// default none.
  engine::Ref<engine::GameObject> usualLine;
  /// Scene data: real seconds of holding knobs with no new target touched before a hint; default 6.
  float hintAfterSeconds = 6.0f;
  /// Scene data: the text key of the hint for each tip; an empty one gives no hint; default empty.
  std::string nearestHint;
  std::string otherKnobHint;
  std::string leanFirstHint;
  std::string goRoundHint;

  /// The hand has been shown and a target touched since: it shows no more in this run.
  static bool TutorialDone() { return tutorialDone_; }

  void Awake() override;
  /// A new stage's play begins: nothing shown, the hand started on a first stage.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Sequence HandRoutine(engine::Ref<TargetGuide> guide);
  void EndHand();
  /// Shows the hint of TipToGive (nothing when there is none) or hides it.
  void ShowHint(bool shown);
  const std::string& HintFor(TargetTip tip) const;
  /// The tip of the untouched target nearest the knob last held (the one the player works at),
  /// among those whose hint is not empty.
  std::optional<TargetTip> TipToGive() const;
  void TraceHint(std::string_view name, bool shown) const;

  static inline engine::RunStatic<bool> tutorialDone_{false};

  engine::Ref<PlayScreen> screen_;
  engine::Ref<engine::GameObject> lastHeld_;
  engine::SequenceHandle handRoutine_;
  bool handShown_ = false;
  bool hintShown_ = false;
  int touched_ = 0;
  float heldSeconds_ = 0.0f;
};

}  // namespace game
