/*
 * Ties the stage components to the names that scene data uses for them. One call to
 * RegisterStageComponents registers each type, then chains its fields and its methods callable by
 * name onto the builder that Register returns. The strings are separate from the C++ identifiers:
 * renaming a member leaves existing data valid as long as its string stays, while changing a
 * string cuts off data that still uses the old one. A new scene field needs both its member and an
 * entry here.
 */
#include "game/stage/register_stage_components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/animation/ui_animation.h"
#include "framework/animation/ui_number_animation.h"
#include "framework/animation/ui_scale_animation.h"
#include "framework/publishing/house_ad_native.h"
#include "game/stage/actor.h"
#include "game/stage/analytics_bootstrap.h"
#include "game/stage/billboard.h"
#include "game/stage/camera_emphasis.h"
#include "game/stage/character_outfit.h"
#include "game/stage/complete_screen.h"
#include "game/stage/fail_screen.h"
#include "game/stage/main_camera.h"
#include "game/stage/main_scene.h"
#include "game/stage/main_screen.h"
#include "game/stage/main_ui.h"
#include "game/stage/placeholder_prank.h"
#include "game/stage/play_coach.h"
#include "game/stage/play_screen.h"
#include "game/stage/popup_ui.h"
#include "game/stage/stage_ads.h"
#include "game/stage/stage_handle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_prank.h"
#include "game/stage/target_guide.h"

namespace game {

namespace {
// Registers what both result screens share and returns the builder, so the caller goes on chaining
// the fields of its own screen. T must have a nextButton of type Ref<Button> and an OnClickNext
// that takes nothing and returns void.
template <typename T>
engine::ComponentTypeBuilder<T> RegisterResultScreen(engine::ComponentRegistry& registry, const char* name) {
  // The fields live on the shared base, so the member pointers are named for T explicitly.
  auto b = registry.Register<T>(name);
  // For an inherited member, &T::nextButton has the type of a pointer into the base; naming the
  // field type lets it convert to a pointer into T. The word "template" is required because the
  // type of b depends on T. The cast on OnClickNext does the same conversion for the method.
  b.template Field<engine::Ref<engine::Button>>("nextButton", &T::nextButton)
      .Method("OnClickNext", static_cast<void (T::*)()>(&T::OnClickNext));
  return b;
}
}  // namespace

void RegisterStageComponents(engine::ComponentRegistry& registry) {
  // The three numbers are open to tuning from scene data, without a rebuild.
  registry.Register<StageAds>("StageAds")
      .Field("freeStagesPerLaunch", &StageAds::freeStagesPerLaunch)
      .Field("stagesPerInterstitial", &StageAds::stagesPerInterstitial)
      .Field("lossesBeforeSkipOffer", &StageAds::lossesBeforeSkipOffer)
      .Field("skipButton", &StageAds::skipButton)
      .Method("OnClickSkip", &StageAds::OnClickSkip);
  // The methods listed are those that can be reached by name; a public method left out of the
  // chain can be called from C++ only.
  registry.Register<MainScene>("MainScene")
      .Field("mainUI", &MainScene::mainUI)
      .Field("stages", &MainScene::stages)
      .Method("WinGame", &MainScene::WinGame)
      .Method("LoseGame", &MainScene::LoseGame)
      .Method("InitScene", &MainScene::InitScene)
      .Method("OnStartGame", &MainScene::OnStartGame);
  registry.Register<MainUI>("MainUI")
      .Field("mainScreen", &MainUI::mainScreen)
      .Field("playScreen", &MainUI::playScreen)
      .Field("completeScreen", &MainUI::completeScreen)
      .Field("failScreen", &MainUI::failScreen);
  // Field strings match the members letter for letter, capitals included, so StartButton and
  // startPulse differ in style here as they do in the class.
  registry.Register<MainScreen>("MainScreen")
      .Field("StartButton", &MainScreen::StartButton)
      .Field("SettingsButton", &MainScreen::SettingsButton)
      .Field("startPulse", &MainScreen::startPulse)
      .Method("StartGame", &MainScreen::StartGame)
      .Method("OpenSettings", &MainScreen::OpenSettings);
  registry.Register<PopupUI>("PopupUI")
      // The field lives on the framework's host, so the member pointer is named for PopupUI explicitly.
      .Field<std::vector<engine::Ref<engine::Template>>>("screenTemplates", &PopupUI::screenTemplates)
      .Method("OnBack", &PopupUI::OnBack);
  // The chain starts from the shared builder, so nextButton and OnClickNext are already registered
  // and must not be added again.
  RegisterResultScreen<CompleteScreen>(registry, "CompleteScreen")
      .Field("stageCounter", &CompleteScreen::stageCounter)
      .Field("houseAd", &CompleteScreen::houseAd)
      .Field("houseAdEvery", &CompleteScreen::houseAdEvery)
      .Field("rateAppWinOfDay", &CompleteScreen::rateAppWinOfDay)
      .Field("rateAppDelay", &CompleteScreen::rateAppDelay);
  registry.Register<CharacterOutfit>("CharacterOutfit")
      .Field("characterId", &CharacterOutfit::characterId)
      .Field("baseColors", &CharacterOutfit::baseColors)
      .Field("outfitColors", &CharacterOutfit::outfitColors);
  // Same start as CompleteScreen; only the fields of the losing side follow.
  RegisterResultScreen<FailScreen>(registry, "FailScreen")
      .Field("cardPanel", &FailScreen::cardPanel)
      .Field("skipOffer", &FailScreen::skipOffer)
      .Field("skipOfferRoom", &FailScreen::skipOfferRoom)
      .Field("loseSound", &FailScreen::loseSound);
  // Only scene data is listed. The other public members, such as answerPoints, targetPoints and
  // collisionCount, are filled while the game runs, by Awake, Init or the sensors, and have no
  // place in the data.
  registry.Register<PlayScreen>("PlayScreen")
      .Field("prankButton", &PlayScreen::prankButton)
      .Field("stageText", &PlayScreen::stageText)
      .Field("correctAnswerPoint", &PlayScreen::correctAnswerPoint)
      .Field("touchSound", &PlayScreen::touchSound)
      .Field("releaseSound", &PlayScreen::releaseSound)
      .Field("grabSound", &PlayScreen::grabSound)
      .Field("prankPulse", &PlayScreen::prankPulse)
      .Method("OnClickPrank", &PlayScreen::OnClickPrank);
  // The numbers are written by hand and must agree with the values of TargetTip. Reordering that
  // enum without changing this list would make a name in the data select another tip: "LeanFirst"
  // gives 2 whatever the enum says.
  engine::RegisterEnumNames<TargetTip>({{"Nearest", 0}, {"OtherKnob", 1}, {"LeanFirst", 2}, {"GoRound", 3}});
  registry.Register<TargetGuide>("TargetGuide").Field("knob", &TargetGuide::knob).Field("tip", &TargetGuide::tip);
  // The four hint fields hold text keys, not words, and stand beside the four tips named above; a
  // new tip needs a name there and a key field here. The hand's duration is a constant in the
  // class, so data can't change it.
  registry.Register<PlayCoach>("PlayCoach")
      .Field("hand", &PlayCoach::hand)
      .Field("hintView", &PlayCoach::hintView)
      .Field("hintText", &PlayCoach::hintText)
      .Field("usualLine", &PlayCoach::usualLine)
      .Field("hintAfterSeconds", &PlayCoach::hintAfterSeconds)
      .Field("nearestHint", &PlayCoach::nearestHint)
      .Field("otherKnobHint", &PlayCoach::otherKnobHint)
      .Field("leanFirstHint", &PlayCoach::leanFirstHint)
      .Field("goRoundHint", &PlayCoach::goRoundHint);
  registry.Register<StageManager>("StageManager").Field("handleSize", &StageManager::handleSize);
  // All the timing and strength values of the camera moves are listed, so they can be tuned in
  // data.
  registry.Register<CameraEmphasis>("CameraEmphasis")
      .Field("pushShare", &CameraEmphasis::pushShare)
      .Field("pushIn", &CameraEmphasis::pushIn)
      .Field("pushHold", &CameraEmphasis::pushHold)
      .Field("pushOut", &CameraEmphasis::pushOut)
      .Field("shakeAmplitude", &CameraEmphasis::shakeAmplitude)
      .Field("shakeSeconds", &CameraEmphasis::shakeSeconds);
  // The method string repeats the member's spelling exactly, and data that calls it by name must
  // do the same.
  registry.Register<MainCamera>("MainCamera")
      .Field("victoryEffect", &MainCamera::victoryEffect)
      .Field("designAspect", &MainCamera::designAspect)
      .Method("VictoryEffectSetAcitve", &MainCamera::VictoryEffectSetAcitve);
  // A name with a leading underscore and a capital is reserved in C++, so only the data keeps it.
  registry.Register<Billboard>("_Billboard");
  // Registered with no fields or methods: data can name the type but has nothing to set on it
  // through this entry.
  registry.Register<Actor>("Actor");
  // Has methods but no fields, one for each answer on tracking, so the caller picks the outcome by
  // method name and passes no value.
  registry.Register<AnalyticsBootstrap>("AnalyticsBootstrap")
      .Method("OnTrackingAuthorized", &AnalyticsBootstrap::OnTrackingAuthorized)
      .Method("OnTrackingDenied", &AnalyticsBootstrap::OnTrackingDenied)
      .Method("OnTrackingRestricted", &AnalyticsBootstrap::OnTrackingRestricted)
      .Method("OnTrackingNotDetermined", &AnalyticsBootstrap::OnTrackingNotDetermined);
  // Both delays are plain scene data, so each stage that uses this prank can set its own.
  registry.Register<PlaceholderPrank>("PlaceholderPrank")
      .Field("decisionDelay", &PlaceholderPrank::decisionDelay)
      .Field("resultDelay", &PlaceholderPrank::resultDelay);
}

}  // namespace game
