#pragma once
// The rating panel: a row of stars, Submit (enabled once a star is lit) and Not now.
#include <functional>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace framework {

class RateStar;

class RateAppBox final : public engine::Component {
 public:
  static constexpr float kDisabledSubmitAlpha = 0.33f;

  // [scene data]
  engine::Ref<engine::Button> notNowButton;            ///< default none
  engine::Ref<engine::Button> submitButton;            ///< default none
  engine::Ref<engine::Text> submitText;                ///< dimmed while Submit is disabled; default none
  std::vector<engine::Ref<RateStar>> rateStars;        ///< first to last; default empty
  std::vector<engine::Ref<engine::Button>> rateStarButtons;  ///< one per star, same order; default empty

  // [run-time state]
  engine::Action<int> SubmitAction;  ///< run with the number of stars on Submit
  engine::Action<> CloseAction;      ///< run whenever the panel closes
  std::function<void()> NotNowAction;  ///< given by Show; run on Not now

  /// Opens the panel with no star lit and Submit disabled.
  void Show(std::function<void()> notNowAction);
  void OnClickNotNowButton();
  void OnClickSubmitButton();
  /// Closes without the not-now action.
  void OnClickBackButton();

  void Awake() override;
  void Start() override;

 private:
  void OnClickStar(int clickedNum);
  void SetSubmitButtonActive(bool value);
  void Close();
};

}  // namespace framework
