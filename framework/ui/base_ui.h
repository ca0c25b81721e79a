#pragma once
// A screen host on a canvas object: makes one screen per template when it is created, finds the
// screens by type, shows them and gives the back key to the topmost shown one. A game derives
// its own host from it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Canvas;
}

namespace framework {

class BaseUI : public engine::Component {
 public:
  /// Scene data: one template per screen, each carrying a BaseScreen; default none.
  std::vector<engine::Ref<engine::Template>> screenTemplates;
  /// The made screens in template order; the last is the topmost.
  std::vector<engine::Ref<BaseScreen>> screens;
  /// Each made screen under its type's name; a later screen of a type replaces an earlier one.
  std::map<std::string, engine::Ref<BaseScreen>> screenList;

  /// The canvas on the host's own object, found at creation; null without one.
  engine::Canvas* Canvas() const;

  /// Initialises and hides every screen, in order.
  void Init();
  void SetScreensActive(bool value);
  /// A copy of `screenTemplate` under this host, stretched over it.
  engine::GameObject* InstantiateScreen(const engine::Template& screenTemplate);

  /// The screen of type T; null (with an error) when no such screen was made.
  template <typename T>
  T* GetScreen() const;
  /// GetScreen, then its Show.
  template <typename T>
  void ShowScreen() const;

  /// The topmost screen shown in the scene gets the back key; with none, nothing happens.
  virtual void OnClickBackButton();
  /// True when one of the screens is shown in the scene.
  bool AnyScreenShown() const;

  void Awake() override;

 private:
  BaseScreen* FindScreen(const std::string& typeName) const;

  engine::Ref<engine::Canvas> canvas_;
};

template <typename T>
T* BaseUI::GetScreen() const {
  return dynamic_cast<T*>(FindScreen(engine::ComponentRegistry::Instance().TypeOf<T>().name));
}

template <typename T>
void BaseUI::ShowScreen() const {
  if (T* screen = GetScreen<T>()) screen->Show();
}

}  // namespace framework
