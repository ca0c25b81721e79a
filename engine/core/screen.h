#pragma once
// Size of the screen (or offscreen target) in pixels and its density. The window or the headless
// driver sets it; cameras and canvases read it.
namespace engine::Screen {

/// Bounds of a side of the screen in pixels, for every way a size comes in (--screen, a device
/// profile): 16384 is the largest texture GLES 3 drivers commonly take, and an offscreen target of
/// that square already needs 1 GiB of colour.
inline constexpr int kMinSide = 16;
inline constexpr int kMaxSide = 16384;

int Width();
int Height();
float Dpi();
/// Ignores sizes below 1 pixel.
void Set(int width, int height, float dpi);

}  // namespace engine::Screen
