#pragma once
// Starts the analytics layer once the player has allowed play to be measured (framework::Consent),
// at its object's start or at the answer, and stops it when the player withdraws. On iOS it also
// waits for the outcome of the platform's tracking-permission request, whatever the outcome.
#include "engine/core/component.h"
#include "game/stage/tracking_permission_listener.h"

namespace game {

class AnalyticsBootstrap final : public engine::Component, public TrackingPermissionListener {
 public:
  void Start() override;

  void OnTrackingAuthorized() override;
  void OnTrackingDenied() override;
  void OnTrackingRestricted() override;
  void OnTrackingNotDetermined() override;

 private:
  void Apply(bool granted);
  void TrackingAnswered();

  /// The platform's tracking outcome is in (at once on every platform but iOS).
  bool trackingAnswered_ = false;
};

}  // namespace game
