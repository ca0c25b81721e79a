/*
 * Joins two conditions, the player's consent and the platform's tracking answer, and starts or
 * stops analytics when either changes. Start and the tracking callbacks pass the stored consent to
 * Apply, while the consent event passes its new value.
 */
#include "game/stage/analytics_bootstrap.h"

#include "framework/core/consent.h"
#include "game/stage/analytics.h"

namespace game {

void AnalyticsBootstrap::Start() {
  trackingAnswered_ = Analytics::Settings().platform != "iOS";
  framework::Consent::Changed().Add(*this, [this](bool granted) { Apply(granted); });
  // Applies the answer already stored; on iOS a granted one starts nothing yet, because
  // trackingAnswered_ is still false.
  Apply(framework::Consent::Granted());
}

void AnalyticsBootstrap::Apply(bool granted) {
  if (!granted)
    Analytics::Stop();
  else if (trackingAnswered_)
    Analytics::Initialize();
}

void AnalyticsBootstrap::TrackingAnswered() {
  trackingAnswered_ = true;
  Apply(framework::Consent::Granted());
}

void AnalyticsBootstrap::OnTrackingAuthorized() { TrackingAnswered(); }
void AnalyticsBootstrap::OnTrackingDenied() { TrackingAnswered(); }
void AnalyticsBootstrap::OnTrackingRestricted() { TrackingAnswered(); }
void AnalyticsBootstrap::OnTrackingNotDetermined() { TrackingAnswered(); }

}  // namespace game
