/*
 * Turns a target name into a screen point in two steps: the prefix picks how the object is found,
 * then ShownAt checks that it exists and is active and asks for its screen position. Buttons take
 * a further path, where dialogs and closable panels are searched from the top layer down and the
 * rest go through MainUI's screens. Objects are looked up again on each call, and a failure comes
 * back as an error built with the full target text.
 */
#include "game/stage/input_targets.h"

#include <charconv>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "framework/publishing/rate_app_box.h"
#include "framework/publishing/rate_app_screen.h"
#include "framework/publishing/social_screen.h"
#include "framework/publishing/test_ad_adapter.h"
#include "framework/ui/caution_screen.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/consent_screen.h"
#include "framework/ui/settings_screen.h"
#include "game/stage/complete_screen.h"
#include "game/stage/detail/screen_position.h"
#include "game/stage/fail_screen.h"
#include "game/stage/main_scene.h"
#include "game/stage/main_screen.h"
#include "game/stage/main_ui.h"
#include "game/stage/play_screen.h"
#include "game/stage/popup_ui.h"
#include "game/stage/stage_handle.h"
#include "game/stage/stage_manager.h"

namespace game {

namespace {

// Accepts only text that is a decimal number from end to end: "12" gives 12, while "3x" stops
// before the end, "-1" is refused because the type is unsigned, and a number too large for size_t
// sets ec. Empty text fails as well.
bool ParseIndex(std::string_view text, size_t& index) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, index);
  return ec == std::errc{} && ptr == end && !text.empty();
}

using Place = engine::Result<engine::Vector2>;

// A null object is an expected input: callers pass on missing buttons and failed lookups
// unchecked, and they become the "no such object" error here.
Place ShownAt(const engine::GameObject* object, std::string_view target) {
  if (!object) return engine::Fail("{}: no such object", target);
  if (!object->ActiveInHierarchy()) return engine::Fail("{}: '{}' is not shown", target, object->Name());
  Place screen = detail::ScreenPointOf(object->GetTransform());
  if (screen.HasError()) return screen.ErrorIn(target);
  return screen;
}

const engine::GameObject* ButtonObject(const engine::Ref<engine::Button>& button) {
  const engine::Button* b = button.Get();
  return b ? &b->Owner() : nullptr;
}

// The OK or No button of the topmost dialog shown, the exit dialog being above the cautions.
Place ResolveDialogButton(std::string_view name, std::string_view target) {
  const framework::CommonUI* ui = framework::CommonUI::Instance();
  // The rate-app overlay lies above the cautions: its question's Yes and No, or the rating's
  // Submit and Not now.
  if (const auto* rate = dynamic_cast<const framework::RateAppScreen*>(ui ? ui->rateAppScreen.Get() : nullptr);
      rate && rate->Owner().ActiveInHierarchy()) {
    const engine::GameObject* question = rate->sendEmailBox.Get();
    if (question && question->ActiveInHierarchy())
      return ShownAt(ButtonObject(name == "ok" ? rate->yesButton : rate->noButton), target);
    // The rating box is taken without asking whether it is active, so a hidden one ends in
    // ShownAt's error and not in a search of the dialogs below.
    if (const framework::RateAppBox* box = rate->rateAppBox.Get())
      return ShownAt(ButtonObject(name == "ok" ? box->submitButton : box->notNowButton), target);
  }
  if (ui) {
    // The first active dialog in this order decides the answer: if its button is missing or
    // hidden, the result is an error, and the dialogs after it are not tried.
    for (const framework::CautionScreen* dialog :
         {ui->exitScreen.Get(), ui->internetCautionScreen.Get(), ui->cautionScreen.Get()})
      if (dialog && dialog->Owner().ActiveInHierarchy())
        return ShownAt(ButtonObject(name == "ok" ? dialog->okButton : dialog->noButton), target);
    // The consent question lies below the cautions (its privacy link may bring the internet one).
    if (const framework::ConsentScreen* consent = ui->consentScreen.Get(); consent && consent->Owner().ActiveInHierarchy())
      return ShownAt(ButtonObject(name == "ok" ? consent->okButton : consent->noButton), target);
  }
  return engine::Fail("{}: no dialog is shown", target);
}

// The close button of a shown test ad (it covers everything), else the back button of the
// topmost panel shown.
Place ResolveCloseButton(const engine::Runtime& runtime, std::string_view target) {
  if (const engine::Button* adClose = framework::TestAdAdapter::CloseButton())
    return ShownAt(&adClose->Owner(), target);
  // Walked from the back, so the last entry of the list counts as topmost. An active screen that
  // is neither of the two types below is passed over, and the search goes on beneath it.
  if (const PopupUI* popup = runtime.FindObjectOfType<PopupUI>())
    for (auto it = popup->screens.rbegin(); it != popup->screens.rend(); ++it)
      if (const framework::BaseScreen* shown = it->Get(); shown && shown->Owner().ActiveInHierarchy()) {
        if (const auto* panel = dynamic_cast<const framework::SettingsScreen*>(shown))
          return ShownAt(ButtonObject(panel->BackButton), target);
        if (const auto* social = dynamic_cast<const framework::SocialScreen*>(shown))
          return ShownAt(ButtonObject(social->notNowButton), target);
      }
  return engine::Fail("{}: no panel is shown", target);
}

const MainUI* FindMainUI(const engine::Runtime& runtime) {
  const engine::GameObject* controller = runtime.FindWithTag("MainScene");
  const MainScene* scene = controller ? controller->GetComponent<MainScene>() : nullptr;
  return scene ? scene->mainUI.Get() : nullptr;
}

Place ResolveButton(const engine::Runtime& runtime, std::string_view name, std::string_view target) {
  // These three names are settled before MainUI is looked up, so they can resolve in a scene that
  // has none.
  if (name == "ok" || name == "no") return ResolveDialogButton(name, target);
  if (name == "close") return ResolveCloseButton(runtime, target);
  const MainUI* ui = FindMainUI(runtime);
  if (!ui) return engine::Fail("{}: no MainScene with a MainUI in the scene", target);
  // Stays null when a screen or its button is not set; ShownAt then reports it.
  const engine::GameObject* button = nullptr;
  if (name == "start") {
    if (const MainScreen* s = ui->mainScreen.Get()) button = ButtonObject(s->StartButton);
  } else if (name == "settings") {
    if (const MainScreen* s = ui->mainScreen.Get()) button = ButtonObject(s->SettingsButton);
  } else if (name == "prank") {
    if (const PlayScreen* s = ui->playScreen.Get()) button = ButtonObject(s->prankButton);
  } else if (name == "next") {
    // The next button of whichever result screen is shown.
    const CompleteScreen* complete = ui->completeScreen.Get();
    // If both result screens were active, the complete screen would win.
    const FailScreen* fail = ui->failScreen.Get();
    if (complete && complete->Owner().ActiveInHierarchy())
      button = ButtonObject(complete->nextButton);
    else if (fail && fail->Owner().ActiveInHierarchy())
      button = ButtonObject(fail->nextButton);
    else
      return engine::Fail("{}: neither result screen is shown", target);
  } else {
    return engine::Fail("{}: unknown button (start, prank, next, settings, ok, no or close)", target);
  }
  return ShownAt(button, target);
}

}  // namespace

engine::Result<engine::Vector2> ResolveInputTarget(std::string_view target) {
  const engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return engine::Fail("{}: no running scene", target);
  size_t index = 0;
  if (target.starts_with("knob:")) {
    if (!ParseIndex(target.substr(5), index)) return engine::Fail("{}: expected knob:<index>", target);
    const auto& knobs = StageManager::handelsUI;
    // The bound is checked before the index is used: with 3 knobs, "knob:2" is the last one and
    // "knob:3" gives null. An empty reference within the range ends in the same error.
    const StageHandle* knob = index < knobs->size() ? knobs[index].Get() : nullptr;
    if (!knob) return engine::Fail("{}: the stage registered {} knobs", target, knobs->size());
    return ShownAt(&knob->Owner(), target);
  }
  if (target.starts_with("target:")) {
    if (!ParseIndex(target.substr(7), index)) return engine::Fail("{}: expected target:<index>", target);
    std::vector<engine::GameObject*> targets;
    // The index in "target:J" follows the order in which this call fills the list.
    runtime->FindAllWithTag("TargetPoint", targets);
    if (index >= targets.size()) return engine::Fail("{}: the stage has {} target points", target, targets.size());
    return ShownAt(targets[index], target);
  }
  if (target.starts_with("button:")) return ResolveButton(*runtime, target.substr(7), target);
  // A misspelt prefix such as "knobs:1" lands here as well and is looked up as an object path.
  return ShownAt(runtime->Find(target), target);
}

}  // namespace game
