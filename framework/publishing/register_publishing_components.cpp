#include "framework/publishing/register_publishing_components.h"

#include "engine/core/component_registry.h"
#include "framework/publishing/publish_manager.h"
#include "framework/publishing/test_ad_adapter.h"

namespace framework {

void RegisterPublishingComponents(engine::ComponentRegistry& registry) {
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
}

}  // namespace framework
