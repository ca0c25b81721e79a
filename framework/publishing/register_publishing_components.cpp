/*
 * Tells the component registry which publishing components scene data can create, and which of
 * their members it can fill, by pairing a text name with a member pointer. Before that it hands
 * two lower layers pointers to functions of this folder, so that they can call up into publishing
 * without including it. RegisterFramework runs it right after the core components. The text names
 * are the link to the data: a member can be renamed in code, but a changed string no longer
 * matches what a scene refers to.
 */
#include "framework/publishing/register_publishing_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "framework/core/preferences_manager.h"
#include "framework/publishing/ad_manager.h"
#include "framework/publishing/cached_web_picture.h"
#include "framework/publishing/house_ad_manager.h"
#include "framework/publishing/house_ad_native.h"
#include "framework/publishing/publish_manager.h"
#include "framework/publishing/rate_app_box.h"
#include "framework/publishing/rate_app_screen.h"
#include "framework/publishing/rate_star.h"
#include "framework/publishing/social_screen.h"
#include "framework/publishing/test_ad_adapter.h"
#include "framework/ui/publishing_pages.h"

namespace framework {
// Both hand-overs pass functions and not their results, so nothing is looked up during
// registration. The release date is read when the preferences ask for it, and the social screen is
// fetched anew on each call, which gives null while no such screen is live.
void RegisterPublishingComponents(engine::ComponentRegistry& registry) {
  // Every stored date of the preferences defaults to the release date, a publishing setting.
  PreferencesManager::SetReleaseDateSource(&PublishManager::ReleaseDate);
  // The common dialogs and the settings panel open these pages but sit below this folder.
  PublishingPages::Install({
      .openProductPage = &PublishManager::OpenProductPage,
      .openPolicyPage = &PublishManager::OpenPolicyPage,
      .openFacebookPage = &PublishManager::OpenFacebookPage,
      .openInstagramPage = &PublishManager::OpenInstagramPage,
      .openTwitterPage = &PublishManager::OpenTwitterPage,
      .socialScreen = []() -> BaseScreen* { return SocialScreen::Instance(); },
  });
  // The release date is held as four separate fields, from year down to hour, so scene data sets
  // each part by itself.
  registry.Register<PublishManager>("PublishManager")
      .Field("releaseYear", &PublishManager::releaseYear)
      .Field("releaseMonth", &PublishManager::releaseMonth)
      .Field("releaseDay", &PublishManager::releaseDay)
      .Field("releaseHour", &PublishManager::releaseHour)
      .Field("domain", &PublishManager::domain)
      .Field("controllerFolder", &PublishManager::controllerFolder)
      .Field("gameFolder", &PublishManager::gameFolder)
      .Field("androidProductPage", &PublishManager::androidProductPage)
      .Field("iosProductPage", &PublishManager::iosProductPage)
      .Field("privacyPage", &PublishManager::privacyPage);
  registry.Register<CachedWebPicture>("CachedWebPicture")
      .Field("address", &CachedWebPicture::address)
      .Field("cacheFile", &CachedWebPicture::cacheFile);
  // showFlow is declared in the base class, so its address has the type of a member of AdManager.
  // The cast turns it into a member pointer of TestAdAdapter, the type being registered here. The
  // other fields belong to the adapter itself and need no cast. Its run-time state, such as the
  // frame counter and the live placeholder, is private and stays out of the scene data.
  registry.Register<TestAdAdapter>("TestAdAdapter")
      .Field("showFlow", static_cast<bool TestAdAdapter::*>(&AdManager::showFlow))
      .Field("interstitialLoaded", &TestAdAdapter::interstitialLoaded)
      .Field("rewardedLoaded", &TestAdAdapter::rewardedLoaded)
      .Field("bannerLoaded", &TestAdAdapter::bannerLoaded)
      .Field("closeAfterFrames", &TestAdAdapter::closeAfterFrames)
      .Field("rewardEarned", &TestAdAdapter::rewardEarned)
      .Field("placeholder", &TestAdAdapter::placeholder);
  // Only the two colours and the outline come from the scene. The star's image is found at
  // creation and its lit flag changes during a run, so neither is listed.
  registry.Register<RateStar>("RateStar")
      .Field("normalColor", &RateStar::normalColor)
      .Field("rateColor", &RateStar::rateColor)
      .Field("border", &RateStar::border);
  registry.Register<RateAppBox>("RateAppBox")
      .Field("notNowButton", &RateAppBox::notNowButton)
      .Field("submitButton", &RateAppBox::submitButton)
      .Field("submitText", &RateAppBox::submitText)
      .Field("rateStars", &RateAppBox::rateStars)
      .Field("rateStarButtons", &RateAppBox::rateStarButtons);
  registry.Register<RateAppScreen>("RateAppScreen")
      .Field("rateAppBox", &RateAppScreen::rateAppBox)
      .Field("sendEmailBox", &RateAppScreen::sendEmailBox)
      .Field("yesButton", &RateAppScreen::yesButton)
      .Field("noButton", &RateAppScreen::noButton)
      .Field("mailAddress", &RateAppScreen::mailAddress);
  registry.Register<HouseAdManager>("HouseAdManager")
      .Field("nativeVersionTextFile", &HouseAdManager::nativeVersionTextFile)
      .Field("nativeDataTextFile", &HouseAdManager::nativeDataTextFile)
      .Field("defaultShowNum", &HouseAdManager::defaultShowNum)
      .Field("clickedShowNum", &HouseAdManager::clickedShowNum);
  // Init and ShowAd are registered by name next to the fields, so they can be reached through the
  // registry and not only by a direct call from code.
  registry.Register<HouseAdNative>("HouseAdNative")
      .Field("ad", &HouseAdNative::ad)
      .Field("noAd", &HouseAdNative::noAd)
      .Field("button", &HouseAdNative::button)
      .Field("gameName", &HouseAdNative::gameName)
      .Field("video", &HouseAdNative::video)
      .Field("image", &HouseAdNative::image)
      .Field("loadingImage", &HouseAdNative::loadingImage)
      .Field("commingSoonText", &HouseAdNative::commingSoonText)
      .Method("Init", &HouseAdNative::Init)
      .Method("ShowAd", &HouseAdNative::ShowAd);
  // takeCharacter and the two actions are left out because they belong to a run: the flag is
  // cleared on each offer and set at the tap. Without a characterId in the scene the member's
  // default of 1 stands.
  registry.Register<SocialScreen>("SocialScreen")
      .Field("characterId", &SocialScreen::characterId)
      .Field("characterImage", &SocialScreen::characterImage)
      .Field("takenView", &SocialScreen::takenView)
      .Field("takenImage", &SocialScreen::takenImage)
      .Field("instagramButton", &SocialScreen::instagramButton)
      .Field("facebookButton", &SocialScreen::facebookButton)
      .Field("twitterButton", &SocialScreen::twitterButton)
      .Field("notNowButton", &SocialScreen::notNowButton);
}

}  // namespace framework
