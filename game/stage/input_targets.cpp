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

bool ParseIndex(std::string_view text, size_t& index) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, index);
  return ec == std::errc{} && ptr == end && !text.empty();
}

bool ShownAt(const engine::GameObject* object, std::string_view target, engine::Vector2& screen, std::string& error) {
  if (!object) {
    error = std::string(target) + ": no such object";
    return false;
  }
  if (!object->ActiveInHierarchy()) {
    error = std::string(target) + ": '" + object->Name() + "' is not shown";
    return false;
  }
  std::string why;
  if (!detail::ScreenPointOf(object->GetTransform(), screen, why)) {
    error = std::string(target) + ": " + why;
    return false;
  }
  return true;
}

const engine::GameObject* ButtonObject(const engine::Ref<engine::Button>& button) {
  const engine::Button* b = button.Get();
  return b ? &b->Owner() : nullptr;
}

// The OK or No button of the topmost dialog shown, the exit dialog being above the cautions.
bool ResolveDialogButton(std::string_view name, std::string_view target, engine::Vector2& screen, std::string& error) {
  const framework::CommonUI* ui = framework::CommonUI::Instance();
  // The rate-app overlay lies above the cautions: its question's Yes and No, or the rating's
  // Submit and Not now.
  if (const auto* rate = dynamic_cast<const framework::RateAppScreen*>(ui ? ui->rateAppScreen.Get() : nullptr);
      rate && rate->Owner().ActiveInHierarchy()) {
    const engine::GameObject* question = rate->sendEmailBox.Get();
    if (question && question->ActiveInHierarchy())
      return ShownAt(ButtonObject(name == "ok" ? rate->yesButton : rate->noButton), target, screen, error);
    if (const framework::RateAppBox* box = rate->rateAppBox.Get())
      return ShownAt(ButtonObject(name == "ok" ? box->submitButton : box->notNowButton), target, screen, error);
  }
  if (ui) {
    for (const framework::CautionScreen* dialog :
         {ui->exitScreen.Get(), ui->internetCautionScreen.Get(), ui->cautionScreen.Get()})
      if (dialog && dialog->Owner().ActiveInHierarchy())
        return ShownAt(ButtonObject(name == "ok" ? dialog->okButton : dialog->noButton), target, screen, error);
    // The consent question lies below the cautions (its privacy link may bring the internet one).
    if (const framework::ConsentScreen* consent = ui->consentScreen.Get(); consent && consent->Owner().ActiveInHierarchy())
      return ShownAt(ButtonObject(name == "ok" ? consent->okButton : consent->noButton), target, screen, error);
  }
  error = std::string(target) + ": no dialog is shown";
  return false;
}

// The close button of a shown test ad (it covers everything), else the back button of the
// topmost panel shown.
bool ResolveCloseButton(const engine::Runtime& runtime, std::string_view target, engine::Vector2& screen,
                        std::string& error) {
  if (const engine::Button* adClose = framework::TestAdAdapter::CloseButton())
    return ShownAt(&adClose->Owner(), target, screen, error);
  if (const PopupUI* popup = runtime.FindObjectOfType<PopupUI>())
    for (auto it = popup->screens.rbegin(); it != popup->screens.rend(); ++it)
      if (const framework::BaseScreen* shown = it->Get(); shown && shown->Owner().ActiveInHierarchy()) {
        if (const auto* panel = dynamic_cast<const framework::SettingsScreen*>(shown))
          return ShownAt(ButtonObject(panel->BackButton), target, screen, error);
        if (const auto* social = dynamic_cast<const framework::SocialScreen*>(shown))
          return ShownAt(ButtonObject(social->notNowButton), target, screen, error);
      }
  error = std::string(target) + ": no panel is shown";
  return false;
}

const MainUI* FindMainUI(const engine::Runtime& runtime) {
  const engine::GameObject* controller = runtime.FindWithTag("MainScene");
  const MainScene* scene = controller ? controller->GetComponent<MainScene>() : nullptr;
  return scene ? scene->mainUI.Get() : nullptr;
}

bool ResolveButton(const engine::Runtime& runtime, std::string_view name, std::string_view target,
                   engine::Vector2& screen, std::string& error) {
  if (name == "ok" || name == "no") return ResolveDialogButton(name, target, screen, error);
  if (name == "close") return ResolveCloseButton(runtime, target, screen, error);
  const MainUI* ui = FindMainUI(runtime);
  if (!ui) {
    error = std::string(target) + ": no MainScene with a MainUI in the scene";
    return false;
  }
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
    const FailScreen* fail = ui->failScreen.Get();
    if (complete && complete->Owner().ActiveInHierarchy())
      button = ButtonObject(complete->nextButton);
    else if (fail && fail->Owner().ActiveInHierarchy())
      button = ButtonObject(fail->nextButton);
    else {
      error = std::string(target) + ": neither result screen is shown";
      return false;
    }
  } else {
    error = std::string(target) + ": unknown button (start, prank, next, settings, ok, no or close)";
    return false;
  }
  return ShownAt(button, target, screen, error);
}

}  // namespace

bool ResolveInputTarget(std::string_view target, engine::Vector2& screen, std::string& error) {
  const engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) {
    error = std::string(target) + ": no running scene";
    return false;
  }
  size_t index = 0;
  if (target.starts_with("knob:")) {
    if (!ParseIndex(target.substr(5), index)) {
      error = std::string(target) + ": expected knob:<index>";
      return false;
    }
    const auto& knobs = StageManager::handelsUI;
    const StageHandle* knob = index < knobs.size() ? knobs[index].Get() : nullptr;
    if (!knob) {
      error = std::string(target) + ": the stage registered " + std::to_string(knobs.size()) + " knobs";
      return false;
    }
    return ShownAt(&knob->Owner(), target, screen, error);
  }
  if (target.starts_with("target:")) {
    if (!ParseIndex(target.substr(7), index)) {
      error = std::string(target) + ": expected target:<index>";
      return false;
    }
    std::vector<engine::GameObject*> targets;
    runtime->FindAllWithTag("TargetPoint", targets);
    if (index >= targets.size()) {
      error = std::string(target) + ": the stage has " + std::to_string(targets.size()) + " target points";
      return false;
    }
    return ShownAt(targets[index], target, screen, error);
  }
  if (target.starts_with("button:")) return ResolveButton(*runtime, target.substr(7), target, screen, error);
  return ShownAt(runtime->Find(target), target, screen, error);
}

}  // namespace game
