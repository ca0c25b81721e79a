#pragma once
// Starts the analytics layer when its object starts, except on iOS, where it waits for the
// outcome of the platform's tracking-permission request and starts it then, whatever the outcome.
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
};

}  // namespace game
