#include "framework/ui/register_ui_components.h"

#include "engine/core/component_registry.h"
#include "engine/core/fields.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/publishing/rate_app_screen.h"
#include "framework/ui/caution_screen.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/logo_screen.h"
#include "framework/ui/underline.h"

namespace framework {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<CommonUI>("CommonUI")
      .Field("canvasPosReference", &CommonUI::canvasPosReference)
      .Field("blind", &CommonUI::blind)
      .Field("logoScreen", &CommonUI::logoScreen)
      .Field("preloadObjects", &CommonUI::preloadObjects)
      .Field("cautionScreen", &CommonUI::cautionScreen)
      .Field("internetCautionScreen", &CommonUI::internetCautionScreen)
      .Field("rateAppScreen", &CommonUI::rateAppScreen)
      .Field("exitScreen", &CommonUI::exitScreen);
  registry.Register<CautionScreen>("CautionScreen")
      .Field("head", &CautionScreen::head)
      .Field("body", &CautionScreen::body)
      .Field("okButton", &CautionScreen::okButton)
      .Field("noButton", &CautionScreen::noButton)
      .Field("okButtonOnlyPosX", &CautionScreen::okButtonOnlyPosX)
      .Field("okButtonWithNoPosX", &CautionScreen::okButtonWithNoPosX)
      .Field("noButtonPosX", &CautionScreen::noButtonPosX)
      .Method("OnClickOkButton", &CautionScreen::OnClickOkButton)
      .Method("OnClickNoButton", &CautionScreen::OnClickNoButton);
  registry.Register<LogoScreen>("LogoScreen").Field("showTime", &LogoScreen::showTime);
  registry.Register<Underline>("Underline")
      .Field("UnderlineColor", &Underline::UnderlineColor)
      .Field("LineOffset", &Underline::LineOffset)
      .Field("LineThickness", &Underline::LineThickness);
}

}  // namespace framework
