#pragma once
// A draggable knob of a stage: a UI element with a layout rect that StageManager registers, sizes
// and hides until play starts. The posing knobs derive from it.
#include "engine/core/component.h"

namespace game {

class StageHandle : public engine::Component {};

}  // namespace game
