#pragma once
// The phone's vibrator: "vibrate" on the system service "vibrator", through the device bridge.
#include <cstdint>

namespace framework {

class Vibration {
 public:
  Vibration() = delete;
  /// Buzzes for `milliseconds`; a duration of 0 or below is refused by the platform and ignored.
  static void Vibrate(int64_t milliseconds);
};

}  // namespace framework
