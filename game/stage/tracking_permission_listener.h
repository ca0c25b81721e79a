#pragma once
// The listener role for the platform's tracking-permission outcome (asked for on iOS only).
namespace game {

class TrackingPermissionListener {
 public:
  virtual void OnTrackingAuthorized() = 0;
  virtual void OnTrackingDenied() = 0;
  virtual void OnTrackingRestricted() = 0;
  virtual void OnTrackingNotDetermined() = 0;

 protected:
  ~TrackingPermissionListener() = default;
};

}  // namespace game
