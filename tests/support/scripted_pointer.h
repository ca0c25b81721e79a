#pragma once
// The pointer a test drives frame by frame, for a run's RunDef::pointer: the UI sees the test's
// PointerFrame, and a press or release in it lasts one frame, as a finger's does.
#include <functional>

#include "engine/ui/ui_system.h"

namespace engine::test {

inline std::function<PointerFrame()> ScriptedPointer(PointerFrame& pointer) {
  return [&pointer] {
    const PointerFrame frame = pointer;
    pointer.down = pointer.up = false;
    return frame;
  };
}

}  // namespace engine::test
