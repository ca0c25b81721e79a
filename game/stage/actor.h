#pragma once
// A marker that scene data may attach to an object; it has no settings and no behaviour.
#include "engine/core/component.h"

namespace game {

class Actor final : public engine::Component {};

}  // namespace game
