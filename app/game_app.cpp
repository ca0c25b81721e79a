#include "app/game_app.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/autoplay.h"
#include "app/trace_writer.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/core/scene_loader.h"
#include "engine/core/template.h"
#include "engine/core/trace.h"
#include "engine/platform/date_time.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/random_source.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_server.h"
#include "engine/render/renderer_setup.h"
#include "engine/render/scene_renderer.h"
#include "engine/setup/engine_setup.h"
#include "engine/setup/run.h"
#include "engine/window/input_recorder.h"
#include "engine/window/input_script.h"
#include "engine/window/input_script_player.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/input_state.h"
#include "engine/window/window.h"
#include "framework/core/consent.h"
#include "framework/publishing/test_ad_adapter.h"
#include "game/register_game.h"
#include "game/stage/input_targets.h"
#include "game/stage/main_scene.h"

namespace app {

namespace {

constexpr float kHeadlessDelta = 1.0f / 60.0f;
/// The seed of a headless run that names none, so that such runs repeat exactly.
constexpr uint64_t kHeadlessSeed = 1;

// SIGINT, SIGTERM, SIGHUP (the terminal closed) and SIGQUIT ask to end the run as the window's
// close button does, so prefs are saved and the trace closed.
volatile std::sig_atomic_t gStopSignal = 0;  // process-wide: a signal reaches the process
void OnStopSignal(int) { gStopSignal = 1; }

// A step that ends the run early gives the exit code; nullopt goes on to the next step.
using Outcome = std::optional<int>;

int Fail(const std::string& line, int code) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return code;
}

int StageCount(engine::Runtime& runtime) {
  const auto* scene = runtime.FindObjectOfType<game::MainScene>(true);
  return scene ? static_cast<int>(scene->stages.size()) : 0;
}

// Everything one run holds, in the order it is made: members go in reverse, so the renderer goes
// before the run it hooks into, and the run (its objects, then its services: engine/setup/run.h)
// before the input its pointer reads.
struct GameRun {
  // [parse]
  std::unique_ptr<engine::PlatformServices> services;  ///< handed to the run at set-up
  std::vector<engine::ScriptEvent> script;
  std::vector<float> scriptDeltas;  ///< a recording's frame times, which a headless replay steps by
  uint64_t seed = kHeadlessSeed;    ///< of every random choice in the run
  std::string consent;              ///< the answer to the consent question: "yes", "no" or "ask"
  TraceWriter trace;
  // [set up]
  engine::InputState input;  ///< the UI and the back key read it each frame
  std::optional<engine::Run> engineRun;
  std::unique_ptr<engine::Window> window;
  engine::RendererSetup renderer;
  std::unique_ptr<engine::SceneRenderer> sceneRenderer;
  // [loop]
  std::optional<engine::InputScriptPlayer> player;
  std::optional<Autoplayer> autoplayer;
  engine::InputRecorder recorder;
  std::optional<engine::FramePacer> pacer;  ///< the window's real clock; headless runs step fixed deltas
  std::vector<engine::WindowEvent> events;  ///< this frame's
  bool held = false;                        ///< in the background, the sound held
  /// Whether the player sees the window and it has the focus; the application hears only both.
  bool windowFocused = true;
  bool windowShown = true;

  engine::Runtime& Rt() { return engineRun->Rt(); }
  engine::PlatformServices& Platform() { return engineRun->Platform(); }
};

// --seed, else the replayed recording's, else fixed for a headless run (which repeats exactly) and
// fresh for each windowed launch (a player meets new names); --record stores the one chosen.
uint64_t SeedOf(const Options& o, std::optional<uint64_t> recorded) {
  if (o.seed) return *o.seed;
  if (recorded) return *recorded;
  return o.headless ? kHeadlessSeed : engine::RandomSource::FreshSeed();
}

// [parse] Everything that can reject its input comes first, before anything runs.
Outcome Parse(const Options& o, GameRun& run) {
  engine::LogLevel level = engine::LogLevel::Info;
  engine::ParseLogLevel(o.logLevel, level);
  engine::Log::SetLevel(level);

  std::optional<uint64_t> recordedSeed;
  std::string recordedConsent;
  if (!o.input.empty()) {
    engine::Result<engine::InputScript> parsed = engine::LoadInputScript(o.input);
    if (parsed.HasError()) return Fail("prankpose: " + parsed.GetError(), 2);
    engine::InputScript script = std::move(parsed).Get();
    run.script = std::move(script.events);
    run.scriptDeltas = std::move(script.deltas);
    recordedSeed = script.seed;
    if (auto it = script.options.find("consent"); it != script.options.end()) recordedConsent = it->second;
  }
  run.seed = SeedOf(o, recordedSeed);
  run.recorder.SetSeed(run.seed);
  // --consent, else the replayed recording's, else no headless (scripted runs never meet the
  // question) and ask in a window; --record stores the one chosen.
  run.consent = !o.consent.empty() ? o.consent : !recordedConsent.empty() ? recordedConsent : o.headless ? "no" : "ask";
  if (run.consent != "yes" && run.consent != "no" && run.consent != "ask")
    return Fail("prankpose: " + engine::Escaped(o.input) + ": options.consent " + engine::Quoted(run.consent) +
                    ": expected \"yes\", \"no\" or \"ask\"",
                2);
  run.recorder.SetOption("consent", run.consent);

  engine::PlatformDef def;
  if (!o.dataDir.empty()) def.application.dataDir = o.dataDir;
  if (!o.assets.empty()) def.application.assetsDir = o.assets;
  if (!o.deviceProfile.empty()) def.deviceProfile = o.deviceProfile;
  def.application.contentServer = o.server;
  // Analytics records only that the game started, in the cache folder; PRANKPOSE_ANALYTICS=off stops it.
  const char* analytics = std::getenv("PRANKPOSE_ANALYTICS");
  def.application.analytics = !(analytics && std::string_view(analytics) == "off");
  def.seed = run.seed;
  def.headless = o.headless;
  if (!o.now.empty()) {
    engine::DateParseResult now = engine::ParseIsoDateTime(o.now);
    if (!now.value) return Fail("prankpose: --now: " + now.error, 2);
    def.now = *now.value;
  }
  engine::Result<std::unique_ptr<engine::PlatformServices>> platform = engine::CreatePlatformServices(def);
  if (platform.HasError()) return Fail("prankpose: " + platform.GetError(), 2);
  run.services = std::move(platform).Get();

  // Both would move the one pointer, each unaware of the other.
  if (o.autoplay && !o.input.empty()) return Fail("prankpose: --autoplay and --input both drive the pointer: give one", 2);

  if (!o.record.empty()) {
    // Found now, not after a whole session of play that could not be kept.
    const std::filesystem::path folder = std::filesystem::path(o.record).parent_path();
    if (!folder.empty() && !engine::Files::FolderExists(folder))
      return Fail("prankpose: --record " + engine::Quoted(o.record) + ": the folder does not exist", 2);
  }
  if (!o.trace.empty()) {
    std::string error;
    if (!run.trace.Open(o.trace, error)) return Fail(error, 2);
    run.trace.HoldUntilRunStart();
  }
  return std::nullopt;
}

void SetUpRun(const Options& o, GameRun& run) {
  const engine::Application& application = run.services->application;

  const float dpi = run.services->device.dpi;
  engine::PrefsOpenResult prefs = engine::PreferenceStore::Open(application.DataFolder());
  // Headless runs make no sound: the run's silent device plays on game time, so runs repeat exactly.
  // A desktop mouse stays on the screen between presses (hover highlights); scripted and headless
  // input behaves like a finger.
  run.engineRun.emplace(engine::RunDef{
      .group = game::RegisterGame,
      .runtime = {.screen = {.width = o.screenWidth, .height = o.screenHeight, .dpi = dpi}},
      .platform = std::move(run.services),
      .prefs = std::move(prefs.store),
      .audioDevice = o.headless ? nullptr : engine::OpenAudioDevice(),
      .pointer = engine::EngineSetup::PointerOf(run.input, !o.headless),
      .backKey = [&input = run.input] { return input.BackDownThisFrame(); }});
  framework::Consent::SetRunAnswer(run.consent == "ask" ? std::nullopt : std::optional<bool>(run.consent == "yes"));
}

// The window picks its quality from the GL renderer, to keep its frame rate on software GL;
// headless screenshots have no frame rate to keep and draw high unless told.
engine::RenderQuality QualityOf(const Options& o) {
  if (o.quality == "low") return engine::RenderQuality::Low;
  if (o.quality == "high" || o.headless) return engine::RenderQuality::High;
  return engine::RenderQuality::Auto;
}

// No GL at all for a headless run without screenshots.
Outcome SetUpOutput(const Options& o, GameRun& run) {
  const engine::RenderServerDef renderDef{.width = o.screenWidth, .height = o.screenHeight};
  const engine::Gles3BackendDef gl{.quality = QualityOf(o)};
  if (!o.headless) {
    engine::Result<std::unique_ptr<engine::Window>> made =
        engine::Window::Create({.screenWidth = o.screenWidth, .screenHeight = o.screenHeight});
    if (made.HasError()) return Fail("prankpose: no window: " + made.GetError() + " (try --headless)", 1);
    run.window = std::move(made).Get();
    run.window->MakeCurrent();
  }
  if (run.window || !o.screenshots.empty()) {
    engine::Result<engine::RendererSetup> made = run.window ? engine::CreateRendererForCurrentContext(renderDef, gl)
                                                            : engine::CreateHeadlessRenderer(renderDef, true, gl);
    if (made.HasError()) return Fail("prankpose: no renderer: " + made.GetError(), 1);
    run.renderer = std::move(made).Get();
  }
  if (run.renderer.server) {
    run.sceneRenderer = std::make_unique<engine::SceneRenderer>(run.Rt(), *run.renderer.server);
    run.sceneRenderer->SetRenderOnlyScreenshotFrames(!run.window);
    for (const Screenshot& shot : o.screenshots) run.sceneRenderer->RequestScreenshot(shot.atFrame, shot.file);
  }
  return std::nullopt;
}

// [set up] Services, the runtime and its systems, sound, the window and the renderer.
Outcome SetUp(const Options& o, GameRun& run) {
  SetUpRun(o, run);
  return SetUpOutput(o, run);
}

// [load] The scene, then the trace's first line, which needs the scene's stage count.
Outcome Load(const Options& o, GameRun& run) {
  const engine::PlatformServices& services = run.Platform();
  if (o.stage) engine::Prefs::SetInt("StageNum", *o.stage);
  std::filesystem::path scenePath =
      o.scene.empty() ? services.application.AssetsFolder() / "scenes" / "main.json" : std::filesystem::path(o.scene);
  engine::LoadError loadError;
  if (!engine::SceneLoader::LoadScene(run.Rt(), scenePath, loadError)) return Fail(loadError.ToString(), 2);
  if (o.ads == "test") {
    // The test adapter's settings are scene data like any other: a broken file stops the run.
    engine::Template* adapter = engine::Assets::Instance().LoadTemplate("ads/test_ad_adapter.json", loadError);
    if (!adapter) return Fail(loadError.ToString(), 2);
    if (engine::GameObject* ads = run.Rt().Instantiate(*adapter)) run.Rt().DontDestroyOnLoad(*ads);
  }

  engine::TraceEvent("run_start")
      .Str("version", services.application.Version())
      .Raw("screen", "[" + std::to_string(o.screenWidth) + "," + std::to_string(o.screenHeight) + "]")
      .Int("seed", static_cast<long long>(run.seed))
      .Int("stages", StageCount(run.Rt()))
      .Emit();
  return std::nullopt;
}

// Makes the drivers of scripted or automatic play.
void SetUpDrivers(const Options& o, GameRun& run) {
  run.player.emplace(std::move(run.script));
  if (o.autoplay) run.autoplayer.emplace();
  if (run.window)
    run.pacer.emplace(engine::FramePacerDef{.vsyncRequested = run.window->VsyncGranted(),
                                            .refreshRate = double(run.window->RefreshRate())});
}

// The window plays on real time; a headless run repeats exactly: a recording's deltas while they
// last, then the fixed step.
float RealDelta(int frame, GameRun& run) {
  if (run.pacer) return run.pacer->BeginFrame();
  return size_t(frame) < run.scriptDeltas.size() ? run.scriptDeltas[size_t(frame)] : kHeadlessDelta;
}

// The window's focus and minimising reach the application as one foreground state, the way a
// browser page's visibility will.
void ApplyWindowPresence(const engine::WindowEvent& e, GameRun& run) {
  switch (e.type) {
    case engine::WindowEventType::FocusGained: run.windowFocused = true; break;
    case engine::WindowEventType::FocusLost: run.windowFocused = false; break;
    case engine::WindowEventType::Resumed: run.windowShown = true; break;
    case engine::WindowEventType::Paused: run.windowShown = false; break;
    default: return;
  }
  run.Platform().application.SetInForeground(run.windowFocused && run.windowShown);
}

#if defined(__EMSCRIPTEN__)
// The page's stop (a headless driver's signal, the page being closed) is the stop signal's twin;
// it is taken once.
EM_JS(int, prankpose_page_asked_to_quit, (), {
  if (typeof window === "undefined" || !window.prankposeQuitRequested) return 0;
  window.prankposeQuitRequested = false;
  return 1;
});
bool PageAskedToQuit() { return prankpose_page_asked_to_quit() != 0; }
#else
bool PageAskedToQuit() { return false; }
#endif

// The window's close button and a stop signal ask the game's quit-request handler; allowed, the
// run ends as the exit dialog's YES ends it (`quit` traced). True when the run is to end.
bool QuitFromOutside(GameRun& run, const std::vector<engine::WindowEvent>& events) {
  bool asked = std::any_of(events.begin(), events.end(),
                           [](const engine::WindowEvent& e) { return e.type == engine::WindowEventType::Quit; });
  if (gStopSignal || PageAskedToQuit()) {
    gStopSignal = 0;
    asked = true;
  }
  return asked && run.Platform().application.RequestQuit();
}

// Gathers one frame's events (the window's, the script's, the autoplayer's) into the input state.
// Returns false when the run ends before this frame; `endReason` then says why.
bool GatherEvents(int frame, GameRun& run, std::vector<engine::WindowEvent>& events, std::string& endReason) {
  auto resolve = [](const std::string& name) { return game::ResolveInputTarget(name); };
  bool quit = false;
  events.clear();
  if (run.window) run.window->PollEvents(events);
  for (const engine::WindowEvent& e : events) {
    ApplyWindowPresence(e, run);
    run.recorder.Record(frame, e);
  }
  if (QuitFromOutside(run, events)) {
    quit = true;
    endReason = "quit";
  }
  engine::InputScriptPlayer::Frame scripted = run.player->Step(frame, resolve);
  for (const std::string& message : scripted.errors) engine::TraceEvent("input_error").Str("message", message).Emit();
  if (scripted.network) run.Platform().network.SetOverride(engine::ParseReachability(*scripted.network));
  for (const engine::WindowEvent& e : scripted.events) {
    // The script's quit is the close button's, through the same handler.
    if (e.type == engine::WindowEventType::Quit && !quit && run.Platform().application.RequestQuit()) {
      quit = true;
      endReason = "input";
    }
    events.push_back(e);
  }
  if (run.autoplayer) {
    // The player owns the pointer: a mouse moved over the window would tear its drags apart.
    std::erase_if(events, [](const engine::WindowEvent& e) {
      return e.type == engine::WindowEventType::PointerDown || e.type == engine::WindowEventType::PointerMove ||
             e.type == engine::WindowEventType::PointerUp;
    });
    for (const engine::WindowEvent& e : run.autoplayer->Step(frame)) events.push_back(e);
    if (run.autoplayer->Finished()) return false;
  }
  // A shown ad takes the back key first, as a phone's ad screen takes the system back.
  std::erase_if(events, [](const engine::WindowEvent& e) {
    return e.type == engine::WindowEventType::BackDown && framework::TestAdAdapter::TakeBackKey();
  });
  for (const engine::WindowEvent& e : events) run.input.Apply(e);
  return !quit;
}

// What a frame did: ran the game, was held in the background, or ended the run.
enum class FrameStep { Ran, Held, Ended };

#if defined(__EMSCRIPTEN__)
// A page in the background gets no animation frames: the browser waits for its return, not a
// loop here. A frame that still comes while the game is away runs no game time and keeps the
// sound held; the first one back lets the sound go on and does not count the time away.
FrameStep HoldInBackground(GameRun& run) {
  engine::Application& app = run.Platform().application;
  engine::AudioSystem* audio = run.Rt().System<engine::AudioSystem>();
  if (app.Suspended() && run.window) {
    if (!run.held && audio) audio->Device().SetSuspended(true);
    run.held = true;
    return FrameStep::Held;
  }
  if (run.held) {
    if (audio) audio->Device().SetSuspended(false);
    run.held = false;
    if (run.pacer) run.pacer->Restart();
  }
  return FrameStep::Ran;
}
#else
// In the background with running there off no frame runs: game and real time stand still, the
// sound is held and the window keeps its last picture, read for its return or its close.
FrameStep HoldInBackground(GameRun& run) {
  engine::Application& app = run.Platform().application;
  if (!app.Suspended() || !run.window) return FrameStep::Ran;
  engine::AudioSystem* audio = run.Rt().System<engine::AudioSystem>();
  if (audio) audio->Device().SetSuspended(true);
  std::vector<engine::WindowEvent> events;
  bool quit = false;
  while (app.Suspended() && !quit) {
    events.clear();
    run.window->PollEvents(events);
    for (const engine::WindowEvent& e : events) ApplyWindowPresence(e, run);
    quit = QuitFromOutside(run, events);
    run.renderer.server->Present(run.window->DrawableWidth(), run.window->DrawableHeight());
    run.window->SwapBuffers();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (audio) audio->Device().SetSuspended(false);
  // The time away is no frame's delta.
  run.pacer->Restart();
  return quit ? FrameStep::Ended : FrameStep::Ran;
}
#endif

// [loop] One frame of a run: ends it at --frames, a quit (window, script, signal or game) or the
// autoplayer's end, with the trace's end reason in `endReason`.
FrameStep StepFrame(const Options& o, GameRun& run, int frame, std::string& endReason) {
  if (o.frames && frame >= *o.frames) return FrameStep::Ended;
  run.input.BeginFrame();
  if (!GatherEvents(frame, run, run.events, endReason)) return FrameStep::Ended;
  switch (HoldInBackground(run)) {
    case FrameStep::Held:
      return FrameStep::Held;
    case FrameStep::Ended:
      endReason = "quit";
      return FrameStep::Ended;
    case FrameStep::Ran:
      break;
  }

  const float delta = RealDelta(frame, run);
  run.recorder.RecordDelta(delta);
  run.Rt().Frame(delta);

  if (run.window) {
    run.renderer.server->Present(run.window->DrawableWidth(), run.window->DrawableHeight());
    run.window->SwapBuffers();
#if !defined(__EMSCRIPTEN__)
    // A page's animation frames come at the display's pace already.
    run.pacer->EndFrame();
#endif
  }
  if (run.Platform().application.QuitRequested()) {
    endReason = "quit";
    return FrameStep::Ended;
  }
  return FrameStep::Ran;
}

// [shut down] Saves, reports what failed while running, and closes the trace.
int ShutDown(const Options& o, GameRun& run, const std::string& endReason) {
  int exitCode = 0;
  // Progress that did not reach the disk (a full disk, a store that could not be kept) must not
  // look like success either.
  engine::PreferenceStore& prefs = run.engineRun->Preferences();
  if (!prefs.Save() && prefs.ReportLostWrites()) exitCode = 1;
  // A player that got stuck has not shown the stages winnable: that must not look like success.
  if (run.autoplayer && !run.autoplayer->Error().empty()) {
    engine::Log::Error("{}", run.autoplayer->Error());
    exitCode = 1;
  }
  // A screenshot that was asked for and not written fails the run: it must never look like success.
  const uint64_t frames = run.Rt().Time().frameCount;
  if (run.sceneRenderer) {
    for (const std::string& shotError : run.sceneRenderer->ScreenshotErrors()) {
      engine::Log::Error("{}", shotError);
      exitCode = 1;
    }
    for (const auto& [frame, file] : run.sceneRenderer->PendingScreenshots()) {
      engine::Log::Error("--screenshot {} --at-frame {}: the run ended after {} frames, before that one",
                         engine::Quoted(file), frame, frames);
      exitCode = 1;
    }
  }
  if (!o.record.empty())
    if (const engine::Result<void> saved = run.recorder.Save(o.record); saved.HasError()) {
      engine::Log::Error("--record: {}", saved.GetError());
      exitCode = 1;
    }
  std::string error;
  engine::TraceEvent("run_end")
      .Int("frames", static_cast<long long>(frames))
      .Str("reason", endReason)
      .Emit();
  // run_end is the last line: sources that stop as the runtime's objects go are not the run's.
  // A trace that did not reach its file (a full disk) fails the run as a lost screenshot does.
  if (!run.trace.Close(error)) exitCode = Fail(error, 1);
  return exitCode;
}

#if defined(__EMSCRIPTEN__)
// The browser build's loop: the page calls a frame at each of its animation frames (a run in the
// page's canvas, on real time) or as soon as it can (a headless run, which repeats exactly on its
// fixed step), and the run ends inside its last frame, which shuts it down and tells the page the
// exit code. The run lives on the heap: a page's main returns before the game has played.
struct WebLoop {
  Options options;
  std::unique_ptr<GameRun> run;
  int frame = 0;
  std::string endReason = "frames";
};

void WebFrame(void* arg) {
  auto* loop = static_cast<WebLoop*>(arg);
  const FrameStep step = StepFrame(loop->options, *loop->run, loop->frame, loop->endReason);
  if (step == FrameStep::Ran) ++loop->frame;
  if (step != FrameStep::Ended) return;
  emscripten_cancel_main_loop();
  const int code = ShutDown(loop->options, *loop->run, loop->endReason);
  delete loop;  // the run ends here, its objects first, then its services
  emscripten_force_exit(code);
}

int Play(Options options, std::unique_ptr<GameRun> run) {
  SetUpDrivers(options, *run);
  const bool headless = options.headless;
  auto* loop = new WebLoop{.options = std::move(options), .run = std::move(run)};
  emscripten_set_main_loop_arg(&WebFrame, loop, 0, false);
  if (headless) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  // The page keeps the program alive while the loop runs; its end comes from WebFrame.
  emscripten_exit_with_live_runtime();
  return 0;
}
#else
int Play(const Options& options, std::unique_ptr<GameRun> run) {
  SetUpDrivers(options, *run);
  std::string endReason = "frames";
  for (int frame = 0;;) {
    const FrameStep step = StepFrame(options, *run, frame, endReason);
    if (step == FrameStep::Ended) break;
    if (step == FrameStep::Ran) ++frame;
  }
  return ShutDown(options, *run, endReason);
}
#endif

}  // namespace

void InstallStopSignals() {
  // A file size limit (ulimit -f) makes a write fail as a full disk does, reported like one,
  // instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    struct sigaction previous {};
    // Under nohup the terminal's hang-up is meant to pass the game by. (Shells also start background
    // jobs with SIGINT and SIGQUIT ignored, but scripts stop a game they started that way with them.)
    if (signal == SIGHUP && sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int RunGame(const Options& given) {
  auto run = std::make_unique<GameRun>();
  if (Outcome failed = Parse(given, *run)) return *failed;
  Options options = given;
  // A device profile brings its screen, unless --screen says otherwise.
  if (!given.screenGiven && !given.deviceProfile.empty()) {
    options.screenWidth = run->services->device.screenWidth;
    options.screenHeight = run->services->device.screenHeight;
  }
  if (Outcome failed = SetUp(options, *run)) return *failed;
  if (Outcome failed = Load(options, *run)) return *failed;
  return Play(std::move(options), std::move(run));
}

}  // namespace app
