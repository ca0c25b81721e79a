#pragma once
// The game scene built by code for the stage-loop tests: a main camera with its victory effect, an
// overlay canvas with the four screens, the controller tagged "MainScene" and stage templates with
// knobs, target points and a prank object tagged "Ani", in a run made by the app's own definition
// (engine/setup/run.h) whose clock starts at a fixed moment. Progress lives in the run's
// memory-only store, and trace events are collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/template.h"
#include "engine/core/trace.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/setup/run.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/stage/billboard.h"
#include "game/stage/complete_screen.h"
#include "game/stage/fail_screen.h"
#include "game/stage/input_targets.h"
#include "game/stage/main_camera.h"
#include "game/stage/main_scene.h"
#include "game/stage/main_screen.h"
#include "game/stage/main_ui.h"
#include "game/stage/placeholder_prank.h"
#include "game/register_game.h"
#include "game/stage/play_screen.h"
#include "game/stage/stage_handle.h"
#include "game/stage/stage_manager.h"
#include "tests/support/run_test_context.h"
#include "tests/support/scripted_pointer.h"

namespace game::test {

/// A knob as the posing knobs will be: a stage handle on a layout rect.
class TestKnob final : public StageHandle {};

/// What one stage template holds.
struct StageSpec {
  std::string name = "Stage";                   ///< template path and root name
  std::vector<engine::Vector3> targets{};       ///< world positions of the "TargetPoint" objects
  int knobs = 0;                                ///< active knobs
  int hiddenKnobs = 0;                          ///< knobs hidden in the data (never registered)
  float handleSize = 1.0f;                      ///< StageManager.handleSize
};

struct TraceLine {
  std::string event;
  std::string fields;
};

class StageTest : public ::testing::Test {
 protected:
  StageTest() {
    engine::Trace::SetSink([this](std::string_view e, std::string_view f) {
      trace.push_back({std::string(e), std::string(f)});
    });
  }
  ~StageTest() override { engine::Trace::SetSink(nullptr); }

  // [stage templates]
  engine::Template& AddStage(const StageSpec& stageDef) {
    auto t = std::make_unique<engine::Template>(stageDef.name);
    engine::GameObject& root = t->Space().Create(stageDef.name);
    t->SetRoot(root);
    root.AddComponent<StageManager>()->handleSize = stageDef.handleSize;
    for (size_t j = 0; j < stageDef.targets.size(); ++j) {
      engine::GameObject& target = t->Space().Create("Target" + std::to_string(j), &root.GetTransform());
      target.SetTag("TargetPoint");
      target.GetTransform().SetLocalPosition(stageDef.targets[j]);
    }
    for (int i = 0; i < stageDef.knobs + stageDef.hiddenKnobs; ++i) {
      engine::GameObject& knob = t->Space().Create("Knob" + std::to_string(i), &root.GetTransform());
      knob.GetTransform().AddRect();
      knob.GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
      knob.AddComponent<TestKnob>();
      if (i >= stageDef.knobs) knob.SetActive(false);
    }
    engine::GameObject& ani = t->Space().Create("Prank", &root.GetTransform());
    ani.SetTag("Ani");
    ani.AddComponent<PlaceholderPrank>();
    stageTemplates.push_back(std::move(t));
    return *stageTemplates.back();
  }

  // [scene]
  /// Builds camera, canvas, screens and controller; `beforeWake` runs before the controller wakes.
  void BuildScene(const std::function<void()>& beforeWake = {}) {
    if (stageTemplates.empty()) AddStage({});
    BuildCamera();
    BuildUI();
    engine::GameObject& controller = ctx.Spawn("Controller");
    controller.SetActive(false);
    controller.SetTag("MainScene");
    scene = controller.AddComponent<MainScene>();
    scene->mainUI = mainUI;
    for (auto& t : stageTemplates) scene->stages.emplace_back(t.get());
    if (beforeWake) beforeWake();
    controller.SetActive(true);
  }

  void BuildCamera() {
    engine::GameObject& cam = ctx.Spawn("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>();
    engine::GameObject& effect = ctx.Spawn("Victory", &cam.GetTransform());
    effect.SetActive(false);
    mainCamera = cam.AddComponent<MainCamera>();
    mainCamera->victoryEffect = &effect;
  }

  engine::GameObject& Screen(const std::string& name, engine::Transform& parent) {
    engine::GameObject& o = ctx.Spawn(name, &parent);
    o.SetActive(false);
    o.GetTransform().SetRectData({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    return o;
  }
  engine::Button* MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 at) {
    engine::GameObject& o = ctx.Spawn(name, &parent);
    o.GetTransform().SetRectData({.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = at,
                                  .sizeDelta = {300, 120}});
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
  }

  void BuildUI() {
    engine::GameObject& canvasObject = ctx.Spawn("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.GetTransform();

    markerTemplate = std::make_unique<engine::Template>("marker");
    engine::GameObject& marker = markerTemplate->Space().Create("AnswerPoint");
    markerTemplate->SetRoot(marker);
    marker.GetTransform().SetRectData({.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {80, 80}});
    // As the shipped marker: shown over a knob, it never takes the knob's press.
    marker.AddComponent<engine::Image>()->SetRaycastTarget(false);

    engine::GameObject& mainObject = Screen("MainScreen", canvas);
    mainScreen = mainObject.AddComponent<MainScreen>();
    mainScreen->StartButton = MakeButton("StartButton", mainObject.GetTransform(), {540, 400});

    engine::GameObject& playObject = Screen("PlayScreen", canvas);
    playScreen = playObject.AddComponent<PlayScreen>();
    playScreen->prankButton = MakeButton("PrankButton", playObject.GetTransform(), {540, 200});
    engine::GameObject& text = ctx.Spawn("StageText", &playObject.GetTransform());
    text.GetTransform().AddRect();
    playScreen->stageText = text.AddComponent<engine::Text>();
    playScreen->correctAnswerPoint = markerTemplate.get();
    playObject.SetActive(true);  // active at load, so its marker pool exists before the first Init

    engine::GameObject& failObject = Screen("FailScreen", canvas);
    failScreen = failObject.AddComponent<FailScreen>();
    failScreen->nextButton = MakeButton("NextButton", failObject.GetTransform(), {540, 300});
    engine::GameObject& completeObject = Screen("CompleteScreen", canvas);
    completeScreen = completeObject.AddComponent<CompleteScreen>();
    completeScreen->nextButton = MakeButton("NextButton", completeObject.GetTransform(), {540, 300});

    engine::GameObject& uiObject = ctx.Spawn("MainUI");
    mainUI = uiObject.AddComponent<MainUI>();
    mainUI->mainScreen = mainScreen;
    mainUI->playScreen = playScreen;
    mainUI->failScreen = failScreen;
    mainUI->completeScreen = completeScreen;
  }

  // [reading the state]
  /// Shown flags of main, play, fail, complete.
  std::vector<bool> Screens() const {
    return {mainScreen->Owner().ActiveSelf(), playScreen->Owner().ActiveSelf(), failScreen->Owner().ActiveSelf(),
            completeScreen->Owner().ActiveSelf()};
  }
  std::vector<const TraceLine*> Events(std::string_view name) const {
    std::vector<const TraceLine*> out;
    for (const TraceLine& l : trace)
      if (l.event == name) out.push_back(&l);
    return out;
  }
  /// Frames until `seconds` of game time at the fixed 1/60 s, rounded up.
  static int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.999f); }
  void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->Press();
  }
  /// A real tap through the UI event system: down in one frame, up (the click) in the next, so the
  /// press lands inside a frame's input phase as a player's does.
  void Tap(engine::Vector2 at) {
    pointer_ = {at, true, true, false, false};
    ctx.Step();
    pointer_ = {at, false, false, true, false};
    ctx.Step();
  }
  /// Loads the scene, waits for the first stage and its start screen.
  void BuildAndLoad(const std::function<void()>& beforeWake = {}) {
    BuildScene(beforeWake);
    ctx.Step(2);
  }
  /// Start button, then the 0.1 s start delay.
  void StartPlay() {
    Click(mainScreen->StartButton.Get());
    ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  }

  engine::PointerFrame pointer_;
  engine::test::RunTestContext ctx{{.group = RegisterGame,
                                    .platform = engine::HeadlessPlatform({.now = engine::DateTime{2027, 3, 10, 12, 0, 0}}),
                                    .pointer = engine::test::ScriptedPointer(pointer_)}};
  engine::PreferenceStore& store = ctx.GetRun().Preferences();
  std::vector<TraceLine> trace;
  std::vector<std::unique_ptr<engine::Template>> stageTemplates;
  std::unique_ptr<engine::Template> markerTemplate;
  MainScene* scene = nullptr;
  MainUI* mainUI = nullptr;
  MainScreen* mainScreen = nullptr;
  PlayScreen* playScreen = nullptr;
  FailScreen* failScreen = nullptr;
  CompleteScreen* completeScreen = nullptr;
  MainCamera* mainCamera = nullptr;
};

}  // namespace game::test
