#include "engine/core/screen.h"

namespace engine::Screen {

namespace {
struct State {
  int width = 1080;
  int height = 1920;
  float dpi = 420.0f;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Width() { return S().width; }
int Height() { return S().height; }
float Dpi() { return S().dpi; }
void Set(int width, int height, float dpi) {
  if (width < 1 || height < 1) return;
  S() = {width, height, dpi > 0.0f ? dpi : S().dpi};
}

}  // namespace engine::Screen
