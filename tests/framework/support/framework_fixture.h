#pragma once
// A headless run for the framework's tests, made by the app's own definition (engine/setup/run.h):
// every service and system of a run, a preference store kept in memory, platform services over a
// fresh data folder whose clock starts at a fixed moment and follows game time, and the trace and
// log lines collected.
// Class-wide framework state is reset when the test's run ends, as at the end of any run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/setup/run.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/publishing/publish_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/caution_screen.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/consent_screen.h"
#include "framework/ui/logo_screen.h"
#include "framework/register_framework.h"
#include "tests/support/run_test_context.h"
#include "tests/support/temp_folder.h"

namespace framework::test {

struct TraceLine {
  std::string event;
  std::string fields;
};

class FrameworkTest : public ::testing::Test {
 protected:
  /// `facts`: the device the run plays (network state, installed packages...); default a plain one.
  /// `ownAssets`: the packaged assets are the test's own folder, `dir/assets`, empty until the test
  /// writes there (in every launch); default the shipped data/ folder.
  explicit FrameworkTest(engine::DeviceFacts facts = {}, bool ownAssets = false)
      : application{.assetsDir = ownAssets ? std::optional(dir.path / "assets") : std::nullopt},
        ctx(RunDefOf(std::move(facts), engine::DateTime{2027, 3, 10, 12, 0, 0}, {})) {
    engine::Trace::SetSink([this](std::string_view e, std::string_view f) {
      trace.push_back({std::string(e), std::string(f)});
    });
    logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warn) log.emplace_back(line);
    });
    engine::Log::SetConsoleEnabled(false);
  }
  ~FrameworkTest() override {
    engine::Log::SetConsoleEnabled(true);
    engine::Log::RemoveSink(logSink);
    engine::Trace::SetSink(nullptr);
  }

  /// The next launch of the game, as when the player starts it again: this run ends (class-wide
  /// state starts afresh) and the next finds the store as this one left it, on the device `facts`
  /// (default: this run's) with its clock at `now` (default: where this run's clock is). Objects of
  /// this run are gone; `store` and `platform` point at the new run's.
  void Relaunch(std::optional<engine::DateTime> now = {}, std::optional<engine::DeviceFacts> facts = {}) {
    engine::PreferenceStore kept = std::move(*store);
    ctx.Relaunch(RunDefOf(facts ? std::move(*facts) : platform->device, now ? *now : platform->clock.Now(),
                          std::move(kept)));
    store = &ctx.GetRun().Preferences();
    platform = &ctx.GetRun().Platform();
  }

  /// The run's UI system (EngineSetup made it).
  engine::UISystem& Ui() { return *ctx.Rt().System<engine::UISystem>(); }

  /// The local clock shows `now` from here on and advances with AdvanceGameTime only.
  void SetNow(engine::DateTime now) { platform->clock = engine::LocalClock({.start = now, .followGameTime = true}); }

  /// A PublishManager with the given release date, awake.
  PublishManager& SpawnPublishManager(int year, int month, int day, int hour = 0) {
    engine::GameObject& o = ctx.Spawn("Publishing");
    o.SetActive(false);
    auto* p = o.AddComponent<PublishManager>();
    p->releaseYear = year;
    p->releaseMonth = month;
    p->releaseDay = day;
    p->releaseHour = hour;
    o.SetActive(true);
    return *p;
  }

  /// A UI object with a layout rect under `parent`.
  engine::GameObject& Rect(const std::string& name, engine::Transform* parent, engine::RectTransformData data = {}) {
    engine::GameObject& o = ctx.Spawn(name, parent);
    o.GetTransform().SetRectData(data);
    return o;
  }

  engine::Button& AddButton(const std::string& name, engine::Transform& parent) {
    engine::GameObject& o = Rect(name, &parent);
    o.AddComponent<engine::Image>();
    return *o.AddComponent<engine::Button>();
  }

  /// A dialog named `name` with head and body labels, an OK button and optionally a No button.
  CautionScreen& AddDialog(const std::string& name, engine::Transform& parent, bool withNo = true) {
    engine::GameObject& o = Rect(name, &parent);
    o.SetActive(false);
    auto* dialog = o.AddComponent<CautionScreen>();
    dialog->head = Rect("Head", &o.GetTransform()).AddComponent<engine::Text>();
    dialog->body = Rect("Body", &o.GetTransform()).AddComponent<engine::Text>();
    dialog->okButton = &AddButton("OkButton", o.GetTransform());
    if (withNo) dialog->noButton = &AddButton("NoButton", o.GetTransform());
    return *dialog;
  }

  /// The common UI layer of a game: a 1080x1920 reference canvas with the blind, the logo, the
  /// three caution dialogs and the probe rect anchored at the centre.
  struct CommonLayer {
    CommonUI* ui = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* blind = nullptr;
    LogoScreen* logo = nullptr;
    CautionScreen* caution = nullptr;
    CautionScreen* internetCaution = nullptr;
    CautionScreen* exit = nullptr;
    engine::Transform* probe = nullptr;
  };
  CommonLayer SpawnCommonLayer(engine::Transform* parent = nullptr, float logoTime = 2.0f,
                               const std::vector<engine::GameObject*>& preload = {}) {
    CommonLayer l;
    l.root = &Rect("CommonUI", parent,
                   {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 0}, .sizeDelta = {0, 0}});
    l.root->SetActive(false);
    auto* scaler = l.root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    l.root->AddComponent<engine::Canvas>();
    engine::Transform& t = l.root->GetTransform();
    l.blind = &Rect("Blind", &t);
    engine::GameObject& logo = Rect("LogoScreen", &t);
    logo.SetActive(false);
    l.logo = logo.AddComponent<LogoScreen>();
    l.logo->showTime = logoTime;
    l.caution = &AddDialog("CautionScreen", t, true);
    l.internetCaution = &AddDialog("InternetCautionScreen", t, false);
    l.exit = &AddDialog("ExitScreen", t, true);
    l.probe = &Rect("CanvasPosReference", &t).GetTransform();
    l.ui = l.root->AddComponent<CommonUI>();
    l.ui->blind = l.blind;
    l.ui->logoScreen = l.logo;
    l.ui->cautionScreen = l.caution;
    l.ui->internetCautionScreen = l.internetCaution;
    l.ui->exitScreen = l.exit;
    l.ui->canvasPosReference = l.probe;
    for (engine::GameObject* o : preload) l.ui->preloadObjects.emplace_back(o);
    l.root->SetActive(true);
    return l;
  }

  /// A consent dialog (YES, NO and the privacy link) on `layer`, which asks with it from now on.
  ConsentScreen& AddConsentDialog(const CommonLayer& layer) {
    engine::GameObject& o = Rect("ConsentScreen", &layer.root->GetTransform());
    o.SetActive(false);
    auto* dialog = o.AddComponent<ConsentScreen>();
    dialog->okButton = &AddButton("OkButton", o.GetTransform());
    dialog->noButton = &AddButton("NoButton", o.GetTransform());
    dialog->privacyButton = &AddButton("PrivacyButton", o.GetTransform());
    layer.ui->consentScreen = dialog;
    return *dialog;
  }

  std::vector<std::string> TraceOf(std::string_view event) const {
    std::vector<std::string> out;
    for (const TraceLine& l : trace)
      if (l.event == event) out.push_back(l.fields);
    return out;
  }
  bool Logged(std::string_view part) const {
    for (const std::string& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  /// The framework's run over the test's data folder, its clock at `now` and following game time,
  /// with its data and cache folders made (as the app's start makes them).
  engine::RunDef RunDefOf(engine::DeviceFacts facts, engine::DateTime now, engine::PreferenceStore prefs) const {
    engine::ApplicationDef app = application;
    app.dataDir = dir.path;
    auto services = std::make_unique<engine::PlatformServices>(
        engine::PlatformDef{.application = std::move(app), .now = now, .headless = true}, std::move(facts));
    services->application.CreateFolders();
    return {.group = RegisterFramework, .platform = std::move(services), .prefs = std::move(prefs)};
  }

  engine::TempFolder dir;  ///< the run's data folder (its cache in dir/cache)
  /// The application of the next launch (Relaunch); its data folder is always `dir`.
  engine::ApplicationDef application{};
  engine::test::RunTestContext ctx;
  engine::PreferenceStore* store = &ctx.GetRun().Preferences();
  engine::PlatformServices* platform = &ctx.GetRun().Platform();
  std::vector<TraceLine> trace;
  std::vector<std::string> log;
  engine::Log::SinkId logSink = 0;
};

}  // namespace framework::test
