#include "app/game_app.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <memory>
#include <optional>
#include <vector>

#include "app/autoplay.h"
#include "app/trace_writer.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/register_animation_components.h"
#include "engine/core/assets.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/core/screen.h"
#include "engine/core/trace.h"
#include "engine/ik/ik_system.h"
#include "engine/ik/register_ik_components.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics_components.h"
#include "engine/platform/date_time.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_registration.h"
#include "engine/render/render_server.h"
#include "engine/render/renderer_setup.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/ui_registration.h"
#include "engine/ui/ui_system.h"
#include "engine/video/video_player.h"
#include "engine/web/web_client.h"
#include "engine/window/input_recorder.h"
#include "engine/window/input_script.h"
#include "engine/window/input_script_player.h"
#include "engine/window/input_state.h"
#include "engine/window/window.h"
#include "game/posing/register_posing_components.h"
#include "game/pranks/register_prank_components.h"
#include "game/stage/analytics.h"
#include "game/stage/input_targets.h"
#include "game/stage/main_scene.h"
#include "game/stage/register_stage_components.h"

namespace app {

namespace {

constexpr float kHeadlessDelta = 1.0f / 60.0f;

// SIGINT and SIGTERM end the run like the window's close button, so prefs are saved and the trace closed.
volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int) { gStopSignal = 1; }

int Fail(const std::string& line, int code) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return code;
}

void RegisterEverything() {
  auto& registry = engine::ComponentRegistry::Instance();
  engine::RegisterCoreComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterUiAssetLoaders(engine::Assets::Instance());
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterRenderAssetLoaders(engine::Assets::Instance());
  engine::RegisterAudioComponents(registry);
  engine::RegisterAudioAssetLoaders(engine::Assets::Instance());
  engine::RegisterVideoComponents(registry);
  engine::RegisterIkComponents(registry);
  engine::RegisterAnimationComponents(registry);
  engine::RegisterAnimationAssetLoaders(engine::Assets::Instance());
  game::RegisterStageComponents(registry);
  game::RegisterPosingComponents(registry);
  game::RegisterPrankComponents(registry);
}

int StageCount(engine::Runtime& runtime) {
  const auto* scene = runtime.FindObjectOfType<game::MainScene>(true);
  return scene ? static_cast<int>(scene->stages.size()) : 0;
}

}  // namespace

int RunGame(const Options& o) {
  engine::LogLevel level = engine::LogLevel::Info;
  engine::ParseLogLevel(o.logLevel, level);
  engine::Log::SetLevel(level);

  // [services] everything that can reject its input comes first, before any frame runs.
  engine::PlatformDef def;
  if (!o.dataDir.empty()) def.application.dataDir = o.dataDir;
  if (!o.assets.empty()) def.application.assetsDir = o.assets;
  if (!o.deviceProfile.empty()) def.deviceProfile = o.deviceProfile;
  def.seed = o.seed;
  def.headless = o.headless;
  if (!o.now.empty()) {
    engine::DateParseResult now = engine::ParseIsoDateTime(o.now);
    if (!now.value) return Fail("prankpose: --now " + o.now + ": " + now.error, 2);
    def.now = *now.value;
  }
  engine::PlatformResult platform = engine::CreatePlatformServices(def);
  if (!platform.Ok()) return Fail("prankpose: " + platform.error, 2);
  engine::PlatformServices& services = *platform.services;

  std::vector<engine::ScriptEvent> script;
  if (!o.input.empty()) {
    engine::InputScriptResult parsed = engine::LoadInputScript(o.input);
    if (!parsed.Ok()) return Fail("prankpose: " + parsed.error, 2);
    script = std::move(parsed.events);
  }
  // Both would move the one pointer, each unaware of the other.
  if (o.autoplay && !o.input.empty()) return Fail("prankpose: --autoplay and --input both drive the pointer: give one", 2);

  TraceWriter trace;
  if (!o.trace.empty()) {
    std::string error;
    if (!trace.Open(o.trace, error)) return Fail(error, 2);
    trace.HoldUntilRunStart();
  }

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  // Analytics records only that the game started, in the cache folder; PRANKPOSE_ANALYTICS=off stops it.
  const char* analytics = std::getenv("PRANKPOSE_ANALYTICS");
  game::Analytics::Configure({.folder = services.application.TemporaryCacheFolder(),
                              .enabled = !(analytics && std::string_view(analytics) == "off"),
                              .platform = std::string(services.application.Platform()),
                              .version = services.application.Version()});

  engine::Screen::Set(o.screenWidth, o.screenHeight, services.device.dpi);
  engine::Assets::Instance().SetRoot(services.application.AssetsFolder());
  RegisterEverything();

  engine::PrefsOpenResult opened = engine::PreferenceStore::Open(services.application.DataFolder());
  engine::PreferenceStore& prefs = opened.store;
  engine::Prefs::Install(&prefs);

  engine::Runtime runtime;
  engine::UISystem ui(runtime);
  engine::PhysicsSystem physics(runtime);
  // Animators pose first, then the IK chains bend from those poses (both in the animation phase).
  engine::AnimationSystem animation(runtime);
  engine::IkSystem ik(runtime);
  runtime.AddHook(engine::FramePhase::EndOfFrame, [&prefs] { prefs.CommitFrame(); });

  // Headless runs make no sound: the silent device plays on game time, so runs repeat exactly.
  engine::NullAudioDevice* silent = nullptr;
  std::unique_ptr<engine::AudioDevice> audioDevice;
  if (o.headless) {
    auto null = std::make_unique<engine::NullAudioDevice>();
    silent = null.get();
    audioDevice = std::move(null);
  } else {
    audioDevice = engine::OpenAudioDevice();
  }
  engine::AudioSystem audio(*audioDevice);
  engine::WebClient web;
  runtime.AddHook(engine::FramePhase::Input, [&web] { web.Poll(); });
  if (o.headless)
    runtime.AddHook(engine::FramePhase::EndOfFrame, [&services, silent] {
      services.clock.AdvanceGameTime(engine::Time::DeltaTime());
      silent->Advance(engine::Time::DeltaTime());
    });

  // [output] no GL at all for a headless run without screenshots.
  std::unique_ptr<engine::Window> window;
  engine::RendererSetup renderer;
  const engine::RenderServerDef renderDef{.width = o.screenWidth, .height = o.screenHeight};
  if (!o.headless) {
    engine::WindowResult made = engine::Window::Create({.screenWidth = o.screenWidth, .screenHeight = o.screenHeight});
    if (!made.window) return Fail("prankpose: no window: " + made.error + " (try --headless)", 1);
    window = std::move(made.window);
    window->MakeCurrent();
    renderer = engine::CreateRendererForCurrentContext(renderDef);
  } else if (!o.screenshots.empty()) {
    renderer = engine::CreateHeadlessRenderer(renderDef, true);
  }
  if ((window || !o.screenshots.empty()) && !renderer.server)
    return Fail("prankpose: no renderer: " + renderer.error, 1);
  std::unique_ptr<engine::SceneRenderer> sceneRenderer;
  if (renderer.server) {
    sceneRenderer = std::make_unique<engine::SceneRenderer>(runtime, *renderer.server);
    sceneRenderer->SetRenderOnlyScreenshotFrames(!window);
    for (const Screenshot& shot : o.screenshots) sceneRenderer->RequestScreenshot(shot.atFrame, shot.file);
  }

  // [scene]
  if (o.stage) engine::Prefs::SetInt("StageNum", *o.stage);
  std::filesystem::path scenePath =
      o.scene.empty() ? services.application.AssetsFolder() / "scenes" / "main.json" : std::filesystem::path(o.scene);
  engine::LoadError loadError;
  if (!engine::SceneLoader::LoadScene(runtime, scenePath, loadError)) return Fail(loadError.ToString(), 2);

  engine::TraceEvent("run_start")
      .Str("version", services.application.Version())
      .Raw("screen", "[" + std::to_string(o.screenWidth) + "," + std::to_string(o.screenHeight) + "]")
      .Int("seed", static_cast<long long>(o.seed))
      .Int("stages", StageCount(runtime))
      .Emit();

  // [frame loop]
  engine::InputState input;
  // A desktop mouse stays on the screen between presses (hover highlights); scripted and
  // headless input behaves like a finger.
  const bool hovering = window != nullptr;
  ui.SetPointerSource([&input, hovering] {
    return engine::PointerFrame{input.PointerPosition(), input.PointerDownThisFrame(), input.PointerHeld(),
                                input.PointerUpThisFrame(), hovering};
  });
  engine::InputScriptPlayer player(std::move(script));
  std::optional<Autoplayer> autoplayer;
  if (o.autoplay) autoplayer.emplace();
  engine::InputRecorder recorder;
  auto resolve = [](const std::string& name, engine::Vector2& out, std::string& whyNot) {
    return game::ResolveInputTarget(name, out, whyNot);
  };

  std::string endReason = "frames";
  std::vector<engine::WindowEvent> events;
  for (int frame = 0;; ++frame) {
    if (o.frames && frame >= *o.frames) break;
    input.BeginFrame();
    events.clear();
    bool quit = false;
    if (window) window->PollEvents(events);
    for (const engine::WindowEvent& e : events) {
      if (e.type == engine::WindowEventType::Quit) {
        quit = true;
        endReason = "quit";
      }
      recorder.Record(frame, e);
    }
    engine::InputScriptPlayer::Frame scripted = player.Step(frame, resolve);
    for (const std::string& message : scripted.errors)
      engine::TraceEvent("input_error").Str("message", message).Emit();
    if (scripted.network) services.network.SetOverride(engine::ParseReachability(*scripted.network));
    for (const engine::WindowEvent& e : scripted.events) {
      if (e.type == engine::WindowEventType::Quit) {
        quit = true;
        endReason = "input";
      }
      events.push_back(e);
    }
    if (autoplayer) {
      // The player owns the pointer: a mouse moved over the window would tear its drags apart.
      std::erase_if(events, [](const engine::WindowEvent& e) {
        return e.type == engine::WindowEventType::PointerDown || e.type == engine::WindowEventType::PointerMove ||
               e.type == engine::WindowEventType::PointerUp;
      });
      for (const engine::WindowEvent& e : autoplayer->Step(frame)) events.push_back(e);
      if (autoplayer->Finished()) break;
    }
    for (const engine::WindowEvent& e : events) input.Apply(e);
    if (gStopSignal) {
      quit = true;
      endReason = "quit";
    }
    if (quit) break;

    runtime.Frame(o.headless ? kHeadlessDelta : 1.0f / 60.0f);

    if (window) {
      renderer.server->Present(window->DrawableWidth(), window->DrawableHeight());
      window->SwapBuffers();
    }
    if (services.application.QuitRequested()) {
      endReason = "quit";
      break;
    }
  }
  prefs.Save();
  // A screenshot that was asked for and not written fails the run: it must never look like success.
  int exitCode = 0;
  // A player that got stuck has not shown the stages winnable: that must not look like success.
  if (autoplayer && !autoplayer->Error().empty()) {
    engine::Log::Error("{}", autoplayer->Error());
    exitCode = 1;
  }
  if (sceneRenderer)
    for (const std::string& shotError : sceneRenderer->ScreenshotErrors()) {
      engine::Log::Error("{}", shotError);
      exitCode = 1;
    }
  std::string error;
  if (!o.record.empty() && !recorder.Save(o.record, &error)) engine::Log::Error("--record {}: {}", o.record, error);
  engine::TraceEvent("run_end").Int("frames", static_cast<long long>(runtime.Time().frameCount)).Str("reason", endReason).Emit();
  return exitCode;
}

}  // namespace app
