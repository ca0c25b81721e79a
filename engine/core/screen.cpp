/*
 * Reads and writes the pixel size and density held by the current run, looking that run up afresh
 * on every call and keeping no copy here.
 */
#include "engine/core/screen.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine::Screen {

namespace {
const ScreenState kNoRun{};
const ScreenState& Current() {
  const Runtime* r = Runtime::Current();
  return r ? r->Screen() : kNoRun;
}
}  // namespace

int Width() { return Current().width; }
int Height() { return Current().height; }
float Dpi() { return Current().dpi; }

void Set(int width, int height, float dpi) {
  Runtime* r = Runtime::Current();
  if (!r) {
    Log::Warn("Screen::Set({}x{}) with no run: the screen belongs to a run, set it in its definition", width, height);
    return;
  }
  // One side below 1 drops the whole call, so a valid dpi passed with it is not stored either.
  if (width < 1 || height < 1) return;
  ScreenState& s = r->Screen();
  s = {width, height, dpi > 0.0f ? dpi : s.dpi};
}

}  // namespace engine::Screen
