#include "game/stage/main_scene.h"

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"
#include "engine/math/mathf.h"
#include "engine/prefs/prefs.h"
#include "framework/core/component_extensions.h"
#include "framework/core/device_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/sound_manager.h"
#include "framework/core/time_extensions.h"
#include "framework/ui/logo_screen.h"
#include "game/stage/complete_screen.h"
#include "game/stage/detail/stage_trace.h"
#include "game/stage/fail_screen.h"
#include "game/stage/main_camera.h"
#include "game/stage/main_screen.h"
#include "game/stage/main_ui.h"
#include "game/stage/stage_handle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_prank.h"

namespace game {

namespace {
// Added to what the actions hold (multicast), never put in its place.
void WireResultScreen(ResultScreen* screen, MainScene& scene) {
  if (!screen) return;
  screen->loadMap.Add(scene, [&scene](const engine::Action<>& init) { scene.LoadStage(init); });
  screen->sceneInit.Add(scene, [&scene] { scene.InitScene(); });
}
}  // namespace

engine::Action<> MainScene::InitSceneAction() {
  engine::Action<> init;
  init.Add(*this, [this] { InitScene(); });
  return init;
}

void MainScene::Awake() {
  stageNum = 0;
  if (MainUI* ui = mainUI.Get()) {
    WireResultScreen(ui->completeScreen.Get(), *this);
    WireResultScreen(ui->failScreen.Get(), *this);
    if (MainScreen* start = ui->mainScreen.Get()) start->startGame.Add(*this, [this] { OnStartGame(); });
  } else {
    engine::Log::Warn("MainScene on '{}' has no mainUI: set it in the scene data", Name());
  }
  stageTotalNum = engine::Prefs::GetInt(kStageTotalNumKey, 1);
  stageNum = engine::Prefs::GetInt(kStageNumKey, 0);
}

void MainScene::Start() {
  // Looped through the whole run; the sound manager keeps it to the player's sound switch.
  framework::SoundManager::PlayMusic();
  LoadStage(InitSceneAction());
}

void MainScene::LoadStage(const engine::Action<>& init) {
  endGame = false;
  gameStart = false;
  StagePrank::isClear = false;
  framework::ComponentExtensions::SafeStopRoutine(*this, startRoutine_);

  if (engine::GameObject* old = currentStage.Get()) engine::Destroy(old);
  currentStage = nullptr;
  if (stages.empty()) {
    engine::Log::Warn("MainScene on '{}' has no stages: list the stage templates in the scene data", Name());
  } else {
    if (stageNum < 0 || stageNum >= static_cast<int>(stages.size())) {
      // A stored index from a build with a longer stage list: start over rather than fail.
      engine::Log::Warn("stored stage index {} is outside the {} stages; loading stage 0", stageNum, stages.size());
      stageNum = 0;
    }
    if (const engine::Template* stage = stages[static_cast<size_t>(stageNum)].Get())
      currentStage = Owner().Space().Owner()->Instantiate(*stage, engine::Vector3{}, engine::Quaternion::Identity());
    else
      engine::Log::Warn("MainScene on '{}': stage {} has no template", Name(), stageNum);
  }
  StartSequence(LoadSequence(init));
}

engine::Sequence MainScene::LoadSequence(engine::Action<> init) {
  co_await engine::NextFrame{};
  const engine::Template* stage =
      stageNum < static_cast<int>(stages.size()) ? stages[static_cast<size_t>(stageNum)].Get() : nullptr;
  detail::TraceStageLoaded(stageNum, stageTotalNum, stage ? stage->Path() : std::string{});
  init.Invoke();
}

void MainScene::InitScene() {
  // The start screen waits for the start-up logo; the logo's end is the end of the start-up. The
  // action outlives the scene it was set for (a scene load, the run's end): it holds the controller
  // weakly and does nothing once the controller has gone.
  if (framework::LogoScreen::Active()) {
    framework::GameManager::EndLogoScreenAction = [scene = engine::Ref<MainScene>(this)] {
      if (MainScene* live = scene.Get(); live && !live->IsDestroyed()) live->InitScene();
    };
    return;
  }
  if (MainUI* ui = mainUI.Get()) ui->Init();
  engine::Camera* camera = engine::Camera::Main();
  mainCamera = camera ? camera->GetComponent<MainCamera>() : nullptr;
}

void MainScene::OnStartGame() {
  // One start per stage however often the button is pressed during the delay.
  framework::ComponentExtensions::RestartRoutine(*this, startRoutine_, StartGameSequence());
}

engine::Sequence MainScene::StartGameSequence() {
  co_await framework::TimeExtensions::WaitForSeconds(kStartDelay);
  if (MainUI* ui = mainUI.Get()) ui->StartGame();
  gameStart = true;
  engine::TraceEvent("game_started").Emit();
  for (auto& handle : StageManager::handelsUI)
    if (StageHandle* h = handle.Get()) h->Owner().SetActive(true);
}

void MainScene::AdvanceStage() {
  stageNum = stageNum + 1 > static_cast<int>(stages.size()) - 1 ? 0 : stageNum + 1;
  engine::Prefs::SetInt(kStageNumKey, stageNum);
  // The running number stops at the int's top rather than wrap to a negative stage.
  stageTotalNum = engine::Mathf::AddSaturated(stageTotalNum, 1);
  engine::Prefs::SetInt(kStageTotalNumKey, stageTotalNum);
}

void MainScene::WinGame() {
  if (endGame) return;
  AdvanceStage();
  if (MainCamera* camera = mainCamera.Get())
    camera->VictoryEffectSetAcitve(true);
  else
    engine::Log::Warn("stage won without a MainCamera on the main camera: no victory effect is shown");
  endGame = true;
  engine::TraceEvent("win").Int("index", stageNum).Int("total", stageTotalNum).Emit();
  framework::DeviceManager::Vibrate(framework::DeviceManager::kTapVibrationMs);
  if (MainUI* ui = mainUI.Get()) ui->WinGame();
  stageEnded.Invoke(true);
}

void MainScene::LoseGame() {
  if (endGame) return;
  if (MainUI* ui = mainUI.Get()) ui->LoseGame();
  endGame = true;
  engine::TraceEvent("lose").Int("index", stageNum).Int("total", stageTotalNum).Emit();
  stageEnded.Invoke(false);
}

}  // namespace game
