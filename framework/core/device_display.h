#pragma once
// A fixed display scale, for layouts that ask the device for one.
#include "engine/core/component.h"

namespace framework {

class DeviceDisplay final : public engine::Component {
 public:
  static float scaleFactor() { return 1.0f; }
};

}  // namespace framework
