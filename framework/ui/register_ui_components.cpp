/*
 * Gives the component registry the names by which this folder's components, their scene data and
 * some of their click handlers are found. Each Register call returns a builder, and the chained
 * Field and Method calls pair a string with a member pointer. The compiler checks the pointer but
 * not the string: renaming a member in C++ leaves its registered name as it was, and changing the
 * string changes the name that data must use. RegisterUiComponents is the entry point and also
 * connects the common canvas to the device manager.
 */
#include "framework/ui/register_ui_components.h"

#include "engine/core/component_registry.h"
#include "engine/core/fields.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/device_manager.h"
#include "framework/ui/caution_screen.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/consent_screen.h"
#include "framework/ui/language_screen.h"
#include "framework/ui/layout_rect_by_resolution.h"
#include "framework/ui/list_indicator.h"
#include "framework/ui/logo_screen.h"
#include "framework/ui/rate_app_dialog.h"
#include "framework/ui/resolution_resolver.h"
#include "framework/ui/settings_button.h"
#include "framework/ui/settings_screen.h"
#include "framework/ui/underline.h"

namespace framework {

namespace {

// Names twenty settings, five values for each of four screen classes, on any component type that
// has members so called; a type lacking one fails to compile. The builder is taken by value, so
// the result of Register can be passed straight in.
template <typename T>
void RegisterPerClass(engine::ComponentTypeBuilder<T> builder) {
  builder.Field("posStandard", &T::posStandard)
      .Field("scaleStandard", &T::scaleStandard)
      .Field("sizeStandard", &T::sizeStandard)
      .Field("offsetHorizontalStandard", &T::offsetHorizontalStandard)
      .Field("offsetVerticalStandard", &T::offsetVerticalStandard)
      .Field("posGalaxy", &T::posGalaxy)
      .Field("scaleGalaxy", &T::scaleGalaxy)
      .Field("sizeGalaxy", &T::sizeGalaxy)
      .Field("offsetHorizontalGalaxy", &T::offsetHorizontalGalaxy)
      .Field("offsetVerticalGalaxy", &T::offsetVerticalGalaxy)
      .Field("posGalaxyTab", &T::posGalaxyTab)
      .Field("scaleGalaxyTab", &T::scaleGalaxyTab)
      .Field("sizeGalaxyTab", &T::sizeGalaxyTab)
      .Field("offsetHorizontalGalaxyTab", &T::offsetHorizontalGalaxyTab)
      .Field("offsetVerticalGalaxyTab", &T::offsetVerticalGalaxyTab)
      .Field("posIpad", &T::posIpad)
      .Field("scaleIpad", &T::scaleIpad)
      .Field("sizeIpad", &T::sizeIpad)
      .Field("offsetHorizontalIpad", &T::offsetHorizontalIpad)
      .Field("offsetVerticalIpad", &T::offsetVerticalIpad);
}

}  // namespace

// Metrics is a class-level function, so its address can be handed over before any CommonUI exists;
// it reports zero sizes until there is a layer with a scaler.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
  // The device manager converts by the common canvas but sits below this folder.
  DeviceManager::SetCommonCanvasSource(&CommonUI::Metrics);
  // Only the public references are scene data. The private scaler reference and the two
  // class-level statics are state of a run and get no name.
  registry.Register<CommonUI>("CommonUI")
      .Field("canvasPosReference", &CommonUI::canvasPosReference)
      .Field("blind", &CommonUI::blind)
      .Field("logoScreen", &CommonUI::logoScreen)
      .Field("preloadObjects", &CommonUI::preloadObjects)
      .Field("cautionScreen", &CommonUI::cautionScreen)
      .Field("internetCautionScreen", &CommonUI::internetCautionScreen)
      .Field("rateAppScreen", &CommonUI::rateAppScreen)
      .Field("exitScreen", &CommonUI::exitScreen)
      .Field("consentScreen", &CommonUI::consentScreen);
  // The source of the question is not listed, because Ask sets it at each showing.
  registry.Register<ConsentScreen>("ConsentScreen")
      .Field("okButton", &ConsentScreen::okButton)
      .Field("noButton", &ConsentScreen::noButton)
      .Field("privacyButton", &ConsentScreen::privacyButton)
      .Method("OnClickOkButton", &ConsentScreen::OnClickOkButton)
      .Method("OnClickNoButton", &ConsentScreen::OnClickNoButton)
      .Method("OnClickPrivacyButton", &ConsentScreen::OnClickPrivacyButton);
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
  // DeactivateAction is not scene data: code subscribes to it, for instance through
  // CommonUI::LogoEndAction.
  registry.Register<LogoScreen>("LogoScreen").Field("showTime", &LogoScreen::showTime);
  // Abstract: named so that a reference to an object without one says what it lacks.
  registry.Register<RateAppDialog>("RateAppDialog");
  registry.Register<SettingsScreen>("SettingsScreen")
      .Field("BackButton", &SettingsScreen::BackButton)
      .Field("SoundButton", &SettingsScreen::SoundButton)
      .Field("SoundImage", &SettingsScreen::SoundImage)
      .Field("SoundOn", &SettingsScreen::SoundOn)
      .Field("SoundOff", &SettingsScreen::SoundOff)
      .Field("FacebookButton", &SettingsScreen::FacebookButton)
      .Field("InstagramButton", &SettingsScreen::InstagramButton)
      .Field("TwitterButton", &SettingsScreen::TwitterButton)
      .Field("SocialButton", &SettingsScreen::SocialButton)
      .Field("PrivacyButton", &SettingsScreen::PrivacyButton)
      .Field("LanguageButton", &SettingsScreen::LanguageButton)
      .Field("LanguageLabel", &SettingsScreen::LanguageLabel)
      .Method("OnClickBackButton", &SettingsScreen::OnClickBackButton)
      .Method("OnClickSoundButton", &SettingsScreen::OnClickSoundButton);
  // OnClickLanguage has no name here, since it needs a row index and Awake binds it to each row
  // itself. The rows list is filled there too, so it is no field either.
  registry.Register<LanguageScreen>("LanguageScreen")
      .Field("languageButton", &LanguageScreen::languageButton)
      .Field("rowSpacing", &LanguageScreen::rowSpacing)
      .Field("selectedColor", &LanguageScreen::selectedColor)
      .Field("BackButton", &LanguageScreen::BackButton)
      .Method("OnClickBackButton", &LanguageScreen::OnClickBackButton);
  registry.Register<SettingsButton>("SettingsButton")
      .Field("iconImage", &SettingsButton::iconImage)
      .Field("nameText", &SettingsButton::nameText)
      .Field("button", &SettingsButton::button);
  // The count, the dot list and the selected index are left out: Awake or Init sets the first two,
  // Show and Move the third.
  registry.Register<ListIndicator>("ListIndicator")
      .Field("UsePrepared", &ListIndicator::UsePrepared)
      .Field("IndicatorObject", &ListIndicator::IndicatorObject)
      .Field("selectedColor", &ListIndicator::selectedColor)
      .Field("deselectedColor", &ListIndicator::deselectedColor);
  // T is deduced from the builder, so the helper's member pointers resolve to this class's own
  // flat fields.
  RegisterPerClass(registry.Register<LayoutRectByResolution>("LayoutRectByResolution"));
  // The same four screen classes, but with one field for each class instead of five.
  registry.Register<ResolutionResolver>("ResolutionResolver")
      .Field("standard", &ResolutionResolver::standard)
      .Field("galaxy", &ResolutionResolver::galaxy)
      .Field("galaxyTab", &ResolutionResolver::galaxyTab)
      .Field("ipad", &ResolutionResolver::ipad);
  registry.Register<Underline>("Underline")
      .Field("UnderlineColor", &Underline::UnderlineColor)
      .Field("LineOffset", &Underline::LineOffset)
      .Field("LineThickness", &Underline::LineThickness);
}

}  // namespace framework
