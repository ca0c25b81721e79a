#pragma once
// Size of the current run's screen (or offscreen target) in pixels and its density. The run owns
// it (Runtime::Screen(), set from its definition); these calls forward to Runtime::Current() and
// read the defaults, 1080x1920 at 420 dpi, when no run is live.
namespace engine::Screen {

/// Bounds of a side of the screen in pixels, for every way a size comes in (--screen, a device
/// profile): 16384 is the largest texture GLES 3 drivers commonly take, and an offscreen target of
/// that square already needs 1 GiB of colour.
inline constexpr int kMinSide = 16;
inline constexpr int kMaxSide = 16384;

int Width();
int Height();
float Dpi();
/// Ignores sizes below 1 pixel and a dpi of 0 or less (the dpi is kept); warns when no run is live.
void Set(int width, int height, float dpi);

}  // namespace engine::Screen
