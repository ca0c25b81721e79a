#pragma once
// Size of the current run's screen (or offscreen target) in pixels and its density. The run owns
// it (Runtime::Screen(), set from its definition); these calls forward to Runtime::Current() and
// read the defaults, 1080x1920 at 420 dpi, when no run is live.
namespace engine::Screen {

int Width();
int Height();
float Dpi();
/// Ignores sizes below 1 pixel and a dpi of 0 or less (the dpi is kept); warns when no run is live.
void Set(int width, int height, float dpi);

}  // namespace engine::Screen
