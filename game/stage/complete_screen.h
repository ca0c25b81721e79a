#pragma once
// Shown after a win; its next button loads the stage the win advanced to.
#include "game/stage/result_screen.h"

namespace game {

class CompleteScreen final : public ResultScreen {};

}  // namespace game
