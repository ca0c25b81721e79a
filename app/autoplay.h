#pragma once
// The built-in player of --autoplay. It plays the stage loop with a finger's pointer events and
// the back key only (press, move, release at screen pixels, fed through the same input path as a
// person's) and decides from what a person sees: the shown buttons, the knobs, the target markers
// turning green and the result screens. Whatever the game puts over the stage is dealt with first,
// as a person would: an ad is closed with its close button (or the back key), the rating is
// declined; a tap that did not take is made again. One pass plays as many stages as the scene
// lists, from the stored one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/window/input_script_player.h"
#include "engine/window/window_event.h"

namespace engine {
class GameObject;
}

namespace app {

struct AutoplayDef {
  int dragFrames = 30;         ///< frames from a knob's press to its arrival; default 30
  int settleFrames = 12;       ///< frames between a release and reading the markers; default 12
  /// Frames a result screen is read before next is pressed: long enough for the rating the game
  /// asks for once the win card has been seen; default 100.
  int resultPauseFrames = 100;
  int stallFrames = 3600;      ///< frames one moment of a stage may last before the player gives up; default 3600
  int retapFrames = 60;        ///< frames after a tap without effect before it is made again; default 60
};

class Autoplayer {
 public:
  explicit Autoplayer(AutoplayDef def = {});

  /// The pointer events of `frame` (one call per frame, increasing), to apply before it runs.
  std::vector<engine::WindowEvent> Step(int frame);
  /// A full pass is over, or the player gave up (then Error says why).
  bool Finished() const { return phase_ == Phase::Done && !gesture_; }
  /// Empty after a full pass; otherwise what the player waited for in vain.
  const std::string& Error() const { return error_; }
  /// Stages whose next button was pressed.
  int StagesPlayed() const { return stagesPlayed_; }

 private:
  enum class Phase { AwaitStart, AwaitPlay, Pose, AwaitResult, AwaitNext, Done };
  /// How a target is reached, tried in this order once every knob has failed the one before:
  /// a straight drag; a drag over the top (round a prop in the way); the body knob leaned
  /// towards the goal first, then straight drags again.
  enum class Approach { Straight, OverTheTop, Lean };

  /// A drag of one knob towards one target, judged once the markers have settled.
  struct Attempt {
    size_t target = 0;
    size_t knob = 0;
    engine::Vector2 knobFrom;        ///< where the knob was before, for taking the drag back
    std::vector<bool> touchedBefore;  ///< the markers before the drag
  };

  void Decide(int frame);
  /// Closes an ad or declines the rating that covers the game; true when it did something.
  bool ClearTheScreen(int frame);
  /// Taps `target` again when it is still shown `retapFrames` after the last tap.
  void RetapIfStillShown(int frame, std::string_view target);
  void AwaitStart(int frame);
  void AwaitPlay(int frame);
  void Pose(int frame);
  void AwaitResult(int frame);
  void PressNext(int frame);
  /// Reads the outcome of `attempt_`; takes the drag back when it reached nothing or cost a target.
  void Judge(int frame, const std::vector<bool>& touched);
  void TryNextKnob(int frame, size_t target, const std::vector<bool>& touched);
  void Enter(Phase phase, int frame);
  void GiveUp(const std::string& why);
  void Tap(int frame, engine::Vector2 at);
  void PressBack(int frame);
  void Drag(int frame, engine::Vector2 from, engine::Vector2 to);
  /// One press moving through every point in turn (dragFrames a leg), released at the last.
  void DragAlong(int frame, const std::vector<engine::Vector2>& points);

  AutoplayDef def_;
  Phase phase_ = Phase::AwaitStart;
  int phaseStart_ = 0;
  int waitUntil_ = 0;  ///< no decision before this frame
  int lastTap_ = 0;    ///< frame of the last tap
  std::optional<engine::InputScriptPlayer> gesture_;
  std::string error_;

  int stageCount_ = -1;  ///< read from the scene on the first look
  int stagesPlayed_ = 0;
  engine::Ref<engine::GameObject> playedStage_;  ///< the stage whose next button was pressed last

  // The stage now played, one entry per target in the play screen's order.
  std::vector<std::optional<size_t>> holder_;  ///< the knob that touched it
  std::vector<std::vector<size_t>> tried_;     ///< knobs that did not reach it
  std::vector<bool> abandoned_;                ///< no knob reached it
  std::vector<Approach> approach_;             ///< how its knobs are dragged now
  std::optional<Attempt> attempt_;
};

}  // namespace app
