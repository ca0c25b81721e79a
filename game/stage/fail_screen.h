#pragma once
// Shown after a loss; its next button loads the same stage again.
#include "game/stage/result_screen.h"

namespace game {

class FailScreen final : public ResultScreen {};

}  // namespace game
