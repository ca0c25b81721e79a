/*
 * Shows one of four screens at a time: each public method passes its own pattern of flags to Show,
 * which sets all four, whatever was shown before. A screen missing from the scene data costs a
 * warning, and the others still switch.
 */
#include "game/stage/main_ui.h"

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "game/stage/complete_screen.h"
#include "game/stage/detail/screen_switch.h"
#include "game/stage/fail_screen.h"
#include "game/stage/main_scene.h"
#include "game/stage/main_screen.h"
#include "game/stage/play_screen.h"

namespace game {

namespace {
void Switch(engine::Component* screen, std::string_view name, bool shown, const std::string& owner) {
  if (!screen) {
    engine::Log::Warn("MainUI on '{}' has no {}: set it in the scene data", owner, name);
    return;
  }
  detail::SetScreenShown(screen->Owner(), name, shown);
}
}  // namespace

// Always in the order main, play, fail, complete.
void MainUI::Show(bool main, bool play, bool fail, bool complete) {
  Switch(mainScreen.Get(), "MainScreen", main, Name());
  Switch(playScreen.Get(), "PlayScreen", play, Name());
  Switch(failScreen.Get(), "FailScreen", fail, Name());
  Switch(completeScreen.Get(), "CompleteScreen", complete, Name());
}

void MainUI::Init() {
  Show(true, false, false, false);
  if (PlayScreen* play = playScreen.Get()) play->Init();
}

void MainUI::StartGame() { Show(false, true, false, false); }
// MainScene raises stageTotalNum before it calls this: on a first win it is already 2, so OnWin
// receives 1.
void MainUI::WinGame() {
  Show(false, false, false, true);
  // The running number counts the stages played, the current one included: wins are one fewer.
  if (CompleteScreen* complete = completeScreen.Get()) complete->OnWin(engine::Mathf::AddSaturated(MainScene::stageTotalNum, -1));
}
void MainUI::LoseGame() { Show(false, false, true, false); }

}  // namespace game
