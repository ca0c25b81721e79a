/*
 * Builds whole runs from small definitions and checks what they set up, how frames drive them and
 * in what order they come apart. The expectations read the run itself or process-wide accessors
 * such as Prefs, Screen, Assets and Runtime::Current, which answer for the run that is alive.
 * Where the end of a run matters, the run sits in an inner block, so its destructor has finished
 * before the checks below that block. Two small components leave traces of that teardown: one
 * records the services it can still find, the other holds a web request until its coroutine is
 * destroyed.
 */
#include "engine/setup/run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/template.h"
#include "engine/core/screen.h"
#include "engine/core/sequence.h"
#include "engine/ik/ik_system.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/window/input_state.h"
#include "tests/support/held_web_transport.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Run, MakesEveryServiceAndSystemFromItsDefinition) {
  InputState input;
  bool back = false;
  // Qualified because testing::Test has a member named Run, which a test body would find first.
  // The run goes on reading input and back after this line, so both are declared before it and
  // outlive it.
  engine::Run run({.runtime = {.screen = {.width = 720, .height = 1280, .dpi = 320}},
           .pointer = EngineSetup::PointerOf(input),
           .backKey = [&] { return back; }});
  Runtime& rt = run.Rt();
  EXPECT_EQ(rt.System<PlatformServices>(), &run.Platform());
  EXPECT_EQ(rt.System<PreferenceStore>(), &run.Preferences());
  EXPECT_EQ(rt.System<WebClient>(), &run.Web());
  EXPECT_NE(rt.System<UISystem>(), nullptr);
  EXPECT_NE(rt.System<PhysicsSystem>(), nullptr);
  EXPECT_NE(rt.System<AnimationSystem>(), nullptr);
  EXPECT_NE(rt.System<IkSystem>(), nullptr);
  ASSERT_NE(rt.System<AudioSystem>(), nullptr);
  EXPECT_EQ(rt.System<AudioSystem>()->Device().Name(), "null") << "no device given: a silent one";
  EXPECT_FALSE(run.Preferences().IsPersistent()) << "no store given: one kept in memory";
  EXPECT_EQ(Prefs::Current(), &run.Preferences());
  EXPECT_EQ(Screen::Width(), 720);
  EXPECT_EQ(Screen::Dpi(), 320.0f);

  input.BeginFrame();
  // The event goes in before the frame, which carries it to the UI's pointer with the same
  // coordinates, neither flipped nor scaled.
  input.Apply({.type = WindowEventType::PointerDown, .position = {120, 340}});
  rt.Frame(kFrame);
  const PointerEventData& pointer = rt.System<UISystem>()->Events().Pointer();
  EXPECT_EQ(pointer.position.x, 120.0f);
  EXPECT_EQ(pointer.position.y, 340.0f);
  EXPECT_FALSE(run.Platform().backKey.DownThisFrame());
  // No frame runs between this and the check: the platform asks the callback at the moment the key
  // is queried.
  back = true;
  EXPECT_TRUE(run.Platform().backKey.DownThisFrame());
}

TEST(Run, AHeadlessRunsClockAndSilentDeviceFollowGameTime) {
  engine::Run run({.platform = HeadlessPlatform({.now = DateTime{2027, 3, 10, 23, 59, 59}})});
  // 90 frames of 1/60 s make 1.5 s, so 23:59:59 becomes about half a second past midnight, well
  // away from a rounding edge.
  for (int i = 0; i < 90; ++i) run.Rt().Frame(kFrame);
  const DateTime now = run.Platform().clock.Now();
  EXPECT_EQ(now.day, 11) << "a second and a half of game time later it is the next day";
  EXPECT_EQ(now.second, 0);
  Prefs::SetInt("k", 1);
  run.Rt().Frame(kFrame);
  EXPECT_EQ(run.Preferences().PendingCount(), 0u) << "the frame's end committed the write";
}

// Uses every service of its run on the way out, as a component's OnDestroy (a save, a last request)
// may, and notes what it found.
class ServiceUser final : public Component {
 public:
  // Borrowed: it must be set before the object ends and point to a vector that outlives the run.
  std::vector<std::string>* found = nullptr;
  void OnDestroy() override {
    if (GetSystem<PlatformServices>()) found->push_back("platform");
    if (GetSystem<PreferenceStore>()) found->push_back("prefs");
    if (GetSystem<WebClient>()) found->push_back("web");
    if (GetSystem<UISystem>()) found->push_back("ui");
  }
};

// Holds a request for as long as it runs, as the data manager's loads do, and releases it when it
// stops (its frame is destroyed with the object).
class Fetcher final : public Component {
 public:
  Sequence Fetch() {
    struct Held {
      WebClient* web;
      WebRequestId id;
      // Runs when the coroutine frame is destroyed, since the loop below never finishes, and needs
      // the web client to be alive at that moment.
      ~Held() { web->Release(id); }
    } held{GetSystem<WebClient>(), GetSystem<WebClient>()->Get("http://127.0.0.1:9/never")};
    for (;;) co_await NextFrame{};
  }
};

TEST(Run, EndsItsObjectsFirstThenItsServicesNewestFirst) {
  auto log = std::make_shared<test::HeldTransportLog>();
  std::vector<std::string> found;
  std::vector<std::string> atWebEnd;
  // Called as the web client ends, while the runtime is still current; a name missing from the
  // list means that system had already gone.
  log->onEnd = [&atWebEnd] {
    const Runtime* rt = Runtime::Current();
    if (rt->System<PlatformServices>()) atWebEnd.push_back("platform");
    if (rt->System<PreferenceStore>()) atWebEnd.push_back("prefs");
    if (rt->System<UISystem>()) atWebEnd.push_back("ui");
  };
  // Declared outside the block so the id can still be looked up in the log after the run has
  // ended.
  WebRequestId inFlight;
  {
    engine::Run run({.web = test::HeldWeb(log)});
    GameObject& o = run.Rt().CreateObject("User");
    o.AddComponent<ServiceUser>()->found = &found;
    Fetcher* fetcher = o.AddComponent<Fetcher>();
    fetcher->StartSequence(fetcher->Fetch());
    run.Rt().Frame(kFrame);
    // ASSERT leaves the test if nothing was sent, which keeps the index below in range.
    ASSERT_EQ(log->submitted.size(), 1u);
    inFlight = log->submitted[0];
  }
  EXPECT_EQ(found, (std::vector<std::string>{"platform", "prefs", "web", "ui"})) << "objects end first";
  EXPECT_TRUE(log->WasAborted(inFlight)) << "the request in flight at the end was released on the live client";
  ASSERT_TRUE(log->ended);
  EXPECT_EQ(atWebEnd, (std::vector<std::string>{"platform", "prefs"}))
      << "the web client ends after the systems made after it and before the services made before it";
}

TEST(Run, ItsAssetsComeFromItsOwnApplicationsFolder) {
  TempFolder first, second;
  ASSERT_TRUE(Files::WriteText(first.path / "which.json", R"({"object": {"name": "First"}})").Ok());
  ASSERT_TRUE(Files::WriteText(second.path / "which.json", R"({"object": {"name": "Second"}})").Ok());
  // The name of the template the current run's assets folder holds at "which.json".
  const auto which = [] {
    LoadError error;
    const Template* found = Assets::Instance().LoadTemplate("which.json", error);
    // A failed load yields the error's text, so the comparison that then fails also prints the
    // reason.
    return found ? found->Root().Name() : error.ToString();
  };
  {
    // Both folders use the same file name, so a template kept from this run would make the next
    // one answer "First".
    engine::Run run({.platform = HeadlessPlatform({.application = {.assetsDir = first.path}})});
    EXPECT_EQ(which(), "First");
  }
  engine::Run next({.platform = HeadlessPlatform({.application = {.assetsDir = second.path}})});
  EXPECT_EQ(which(), "Second") << "a run with another folder finds nothing the last one cached";
}

}  // namespace
}  // namespace engine
