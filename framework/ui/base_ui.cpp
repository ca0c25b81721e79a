/*
 * Builds a host's screens from templates and routes requests to them. Awake makes the copies and
 * leaves them active, then Init, which the host's user has to call afterwards, initialises and
 * hides each one. The same screens are kept twice: in template order for stacking and the back
 * key, and by type name for lookup.
 */
#include "framework/ui/base_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/object_space.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "framework/ui/layout_rect_extensions.h"

namespace framework {

namespace {

void RemoveCloneSuffix(engine::GameObject& object) {
  std::string name = object.Name();
  static constexpr std::string_view kClone = "(Clone)";
  // Removes the mark wherever it occurs, not only at the end: "Shop(Clone)(Clone)" becomes "Shop"
  // after two rounds.
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  object.SetName(std::move(name));
}

}  // namespace

engine::Canvas* BaseUI::Canvas() const { return canvas_.Get(); }

void BaseUI::Awake() {
  canvas_ = GetComponent<engine::Canvas>();
  // One slot per template from the start. A template that fails leaves its slot empty, so an index
  // means the same in both lists, and the loops over screens have to skip empty slots.
  screens.assign(screenTemplates.size(), {});
  screenList.clear();
  for (size_t i = 0; i < screenTemplates.size(); ++i) {
    const engine::Template* screenTemplate = screenTemplates[i].Get();
    if (!screenTemplate) {
      engine::Log::Warn("{} on '{}': screen template {} is missing", Type().name, Name(), i);
      continue;
    }
    engine::GameObject* made = InstantiateScreen(*screenTemplate);
    if (!made) continue;
    RemoveCloneSuffix(*made);
    BaseScreen* screen = made->GetComponent<BaseScreen>();
    if (!screen) {
      engine::Log::Warn("{} on '{}': screen template '{}' carries no screen", Type().name, Name(),
                        screenTemplate->Path());
      continue;
    }
    screens[i] = screen;
    // With two screens of one type the earlier one can no longer be found by type, but it stays in
    // screens and still gets Init and the back key.
    screenList[screen->Type().name] = screen;
  }
  // Active right away, so that each screen's own creation step runs before the host's Init.
  SetScreensActive(true);
}

void BaseUI::Init() {
  for (const engine::Ref<BaseScreen>& ref : screens)
    if (BaseScreen* screen = ref.Get()) {
      screen->Init();
      screen->Owner().SetActive(false);
    }
}

void BaseUI::SetScreensActive(bool value) {
  for (const engine::Ref<BaseScreen>& ref : screens)
    if (BaseScreen* screen = ref.Get()) screen->Owner().SetActive(value);
}

// Null when the host's object space has no runtime or the copy fails; Awake then leaves that slot
// empty.
engine::GameObject* BaseUI::InstantiateScreen(const engine::Template& screenTemplate) {
  engine::Runtime* runtime = Owner().Space().Owner();
  if (!runtime) return nullptr;
  engine::GameObject* made = runtime->Instantiate(screenTemplate);
  if (!made) return nullptr;
  made->GetTransform().SetParent(&GetTransform(), true);
  LayoutRectExtensions::SetFullScreen(made->GetTransform());
  return made;
}

// The name must be that of the screen's exact type, so asking for a base class does not find a
// derived screen. A screen that has since gone counts as missing.
BaseScreen* BaseUI::FindScreen(const std::string& typeName) const {
  auto it = screenList.find(typeName);
  if (it == screenList.end() || !it->second.Get()) {
    engine::Log::Error("{} on '{}' has no screen of type {}", Type().name, Name(), typeName);
    return nullptr;
  }
  return it->second.Get();
}

// Later screens lie on top, so the search runs from the end and stops at the first one shown.
void BaseUI::OnClickBackButton() {
  for (auto it = screens.rbegin(); it != screens.rend(); ++it)
    if (BaseScreen* screen = it->Get(); screen && screen->Owner().ActiveInHierarchy()) {
      screen->OnClickBackButton();
      return;
    }
}

bool BaseUI::AnyScreenShown() const {
  for (const engine::Ref<BaseScreen>& ref : screens)
    if (const BaseScreen* screen = ref.Get(); screen && screen->Owner().ActiveInHierarchy()) return true;
  return false;
}

}  // namespace framework
