#pragma once
// The language picker: one row a language of LocalizationManager::Languages(), made from the
// template row `languageButton` (a button with a label under it), each named and labelled in its
// own language, the one now spoken in `selectedColor`. A tap on a row speaks that language (the
// player's stored choice) and closes the picker; its back button and the back key close it as it
// is.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Button;
}

namespace framework {

class LanguageScreen final : public BaseScreen {
 public:
  /// Scene data: the template row, hidden once the rows are made; default none (no rows).
  engine::Ref<engine::Button> languageButton;
  /// Scene data: canvas units from a row's centre down to the next one's; default 150.
  float rowSpacing = 150.0f;
  /// Scene data: the colour of the row of the language now spoken; default orange.
  engine::Color selectedColor{1.0f, 0.478f, 0.239f, 1.0f};
  /// Scene data: closes the picker; default none.
  engine::Ref<engine::Button> BackButton;

  /// The rows, in Languages() order, each named by its language's code ("pt-BR").
  std::vector<engine::Ref<engine::Button>> rows;

  void Init() override {}
  /// Marks the language now spoken and shows the picker.
  void Show() override;
  void OnClickBackButton() override;
  /// Speaks the language of row `index` and closes the picker.
  void OnClickLanguage(size_t index);

  void Awake() override;

 private:
  void MarkSpokenLanguage();

  engine::Color rowColor_ = engine::Color::White();
};

}  // namespace framework
