#pragma once
// The application's lifecycle: the single game manager survives scene loads, records the time
// since the last access, counts days of use when it starts, routes the device back key (first to
// the common dialogs, then to the game's back action) and ends the start-up when the logo has gone.
// When made it registers the quit-request handler (quitting is allowed: a close button or a
// system request ends the run as the exit dialog's YES does) and switches running in the
// background off (a window that loses focus or is minimised holds the game, time and sound).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/sequence.h"

namespace framework {

class CommonUIBase;

enum class GameMode { Infinity = 0 };

class GameManager final : public engine::Component {
 public:
  static GameManager* Instance();

  static bool Pause() { return pause_; }
  /// Also sets the engine's time scale: 0 while paused, 1 otherwise.
  static void SetPause(bool value);
  // Game-state flags for the game's use; the framework only keeps them.
  static inline engine::RunStatic<bool> Continued{false};
  static inline engine::RunStatic<bool> Playing{false};
  static inline engine::RunStatic<bool> Matching{false};
  static bool IsGameOver() { return isGameOver_; }
  static bool PlayedTodayGame() { return playedTodayGame_; }
  static inline engine::RunStatic<GameMode> gameMode{GameMode::Infinity};
  /// Run once the logo screen has gone; may be empty.
  static inline engine::RunStatic<std::function<void()>> EndLogoScreenAction;
  /// Run on the back key when no common dialog takes it; may be empty.
  static inline engine::RunStatic<std::function<void()>> BackButtonAction;

  /// The common UI layer (CommonUI) among this object's children, found at creation; none without one.
  engine::Ref<CommonUIBase> commonUI;

  /// Counts a new day of use: days in a row, days of use, the daily rate-app flag.
  void CheckNextDay();
  /// The day counting, then the last access becomes now even on a day already counted.
  static void UpdateLastAccessAndSendNotification();
  /// Runs `routine` on the game manager, so it keeps going when its caller is deactivated.
  static engine::SequenceHandle StartStaticRoutine(engine::Sequence routine);
  static void QuitApplication();
  /// The common dialogs first; the game's back action when none takes the key.
  void OnClickBackButton();
  /// Ends the start-up silence, then runs the game's end-of-start-up action.
  void EndLogoScreen();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static inline engine::RunStatic<engine::Ref<GameManager>> instance_;
  static inline engine::RunStatic<bool> pause_{false};
  static inline engine::RunStatic<bool> isGameOver_{false};
  static inline engine::RunStatic<bool> playedTodayGame_{false};
  bool waitsForLogo_ = false;
};

}  // namespace framework
