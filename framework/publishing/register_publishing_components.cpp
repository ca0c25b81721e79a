#include "framework/publishing/register_publishing_components.h"

#include "engine/core/component_registry.h"
#include "engine/core/run_end_resets.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/publishing/ad_manager.h"
#include "framework/publishing/publish_manager.h"
#include "framework/publishing/rate_app_box.h"
#include "framework/publishing/rate_app_screen.h"
#include "framework/publishing/rate_star.h"
#include "framework/publishing/test_ad_adapter.h"

namespace framework {

void RegisterPublishingComponents(engine::ComponentRegistry& registry) {
  engine::RunEndResets::Instance().Add(&PublishManager::ResetStatics);
  engine::RunEndResets::Instance().Add(&AdManager::ResetStatics);
  registry.Register<PublishManager>("PublishManager")
      .Field("releaseYear", &PublishManager::releaseYear)
      .Field("releaseMonth", &PublishManager::releaseMonth)
      .Field("releaseDay", &PublishManager::releaseDay)
      .Field("releaseHour", &PublishManager::releaseHour)
      .Field("domain", &PublishManager::domain)
      .Field("controllerFolder", &PublishManager::controllerFolder)
      .Field("gameFolder", &PublishManager::gameFolder)
      .Field("androidProductPage", &PublishManager::androidProductPage)
      .Field("iosProductPage", &PublishManager::iosProductPage);
  registry.Register<TestAdAdapter>("TestAdAdapter")
      .Field("showFlow", static_cast<bool TestAdAdapter::*>(&AdManager::showFlow))
      .Field("interstitialLoaded", &TestAdAdapter::interstitialLoaded)
      .Field("rewardedLoaded", &TestAdAdapter::rewardedLoaded)
      .Field("bannerLoaded", &TestAdAdapter::bannerLoaded)
      .Field("closeAfterFrames", &TestAdAdapter::closeAfterFrames)
      .Field("rewardEarned", &TestAdAdapter::rewardEarned)
      .Field("placeholder", &TestAdAdapter::placeholder);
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
}

}  // namespace framework
