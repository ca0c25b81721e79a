#pragma once
// Size of the screen (or offscreen target) in pixels and its density. The window or the headless
// driver sets it; cameras and canvases read it.
namespace engine::Screen {

int Width();
int Height();
float Dpi();
/// Ignores sizes below 1 pixel.
void Set(int width, int height, float dpi);

}  // namespace engine::Screen
