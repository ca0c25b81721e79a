#include "game/stage/analytics_bootstrap.h"

#include "game/stage/analytics.h"

namespace game {

void AnalyticsBootstrap::Start() {
  if (Analytics::Settings().platform != "iOS") Analytics::Initialize();
}

void AnalyticsBootstrap::OnTrackingAuthorized() { Analytics::Initialize(); }
void AnalyticsBootstrap::OnTrackingDenied() { Analytics::Initialize(); }
void AnalyticsBootstrap::OnTrackingRestricted() { Analytics::Initialize(); }
void AnalyticsBootstrap::OnTrackingNotDetermined() { Analytics::Initialize(); }

}  // namespace game
