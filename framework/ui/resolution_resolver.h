#pragma once
// Gives an object another position, scale, size or insets on each screen class, from one record
// per class; applied once, when the object is created. Also works on an object outside a UI
// layout, where it sets the local position and scale.
#include "engine/core/component.h"
#include "framework/ui/resolution_info.h"

namespace framework {

class ResolutionResolver final : public engine::Component {
 public:
  /// Scene data: one record per screen class; default all 0 (keep everything).
  ResolutionInfo standard;
  ResolutionInfo galaxy;
  ResolutionInfo galaxyTab;
  ResolutionInfo ipad;

  /// The record applied; null before Init or when the screen falls in no class.
  const ResolutionInfo* CurResolutionInfo() const { return current_; }

  /// Applies the device class's record once; later calls do nothing.
  void Init();

  void Awake() override { Init(); }

 private:
  bool initialized_ = false;
  const ResolutionInfo* current_ = nullptr;
};

}  // namespace framework
