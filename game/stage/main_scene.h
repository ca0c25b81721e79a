#pragma once
// The scene controller: owns the stage loop. It creates the current stage from its list of stage
// templates, switches the screens for each moment of a stage, starts play on the start button and
// ends the stage as won or lost when the prank reports. Its object carries the tag "MainScene".
#include <vector>

#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/template.h"

namespace game {

class MainUI;
class MainCamera;

class MainScene final : public engine::Component {
 public:
  /// Stored keys of the progress (engine preference storage).
  static constexpr const char* kStageNumKey = "StageNum";
  static constexpr const char* kStageTotalNumKey = "StageTotalNum";
  /// Game seconds between the start button and the play screen.
  static constexpr float kStartDelay = 0.1f;

  // Class-wide state shared with the play screen, the pranks and the sensors.
  /// Index into `stages` of the current stage.
  static inline engine::RunStatic<int> stageNum{0};
  /// Running stage number shown to the player: 1 on a first launch, raised by every win.
  static inline engine::RunStatic<int> stageTotalNum{1};
  /// True from the end of the start sequence until the next stage load.
  static inline engine::RunStatic<bool> gameStart{false};
  /// True once the current stage is won or lost; blocks a second result.
  static inline engine::RunStatic<bool> endGame{false};

  /// Scene data: the screen switcher; default none.
  engine::Ref<MainUI> mainUI;
  /// Scene data: the stage templates in play order; at least one.
  std::vector<engine::Ref<engine::Template>> stages;
  /// The stage instance now in the scene; none before the first load.
  engine::Ref<engine::GameObject> currentStage;
  /// The main camera's MainCamera, looked up again by every InitScene.
  engine::Ref<MainCamera> mainCamera;
  /// Called with true when a stage is won, false when it is lost (once per stage); multicast.
  engine::Action<bool> stageEnded;

  /// Starts the win sequence unless the stage already has a result.
  void WinGame();
  /// Moves the progress past the current stage, as a win or a rewarded skip does: the next index
  /// (wrapping after the last) and the running number one up, both stored.
  void AdvanceStage();
  /// Shows the fail screen unless the stage already has a result; stores nothing.
  void LoseGame();
  /// Replaces the stage with a new instance of the current template at the origin; `init` runs
  /// once the new stage has had one frame.
  void LoadStage(const engine::Action<>& init);
  /// Start screen and play screen preparation, then the main camera look-up.
  void InitScene();
  /// The start sequence: after kStartDelay the play screen, then play and the knobs.
  void OnStartGame();

  void Awake() override;
  void Start() override;

 private:
  engine::Sequence LoadSequence(engine::Action<> init);
  engine::Sequence StartGameSequence();
  engine::Action<> InitSceneAction();

  engine::SequenceHandle startRoutine_;
};

}  // namespace game
