#pragma once
// The four game screens, switched as a set for each moment of a stage.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class MainScreen;
class PlayScreen;
class CompleteScreen;
class FailScreen;

class MainUI final : public engine::Component {
 public:
  /// Scene data, each default none.
  engine::Ref<MainScreen> mainScreen;
  engine::Ref<PlayScreen> playScreen;
  engine::Ref<CompleteScreen> completeScreen;
  engine::Ref<FailScreen> failScreen;

  /// Start screen only, then prepares the (hidden) play screen.
  void Init();
  /// Play screen only.
  void StartGame();
  /// Complete screen only, then the win's moments of that screen (house ad, rating).
  void WinGame();
  /// Fail screen only.
  void LoseGame();

 private:
  void Show(bool main, bool play, bool fail, bool complete);
};

}  // namespace game
