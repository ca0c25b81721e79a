/*
 * Classifies the screen by its side ratio, computed once and cached until Reset.
 */
#include "framework/ui/screen_ratio.h"

#include <algorithm>
#include <optional>

#include "engine/core/screen.h"

namespace framework::ScreenRatio {

namespace {
std::optional<float> gRatio;
}

float Value() {
  if (!gRatio) {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Dividing longer by shorter makes 1080x1920 and 1920x1080 both about 1.78, the standard
    // class.
    const float shorter = std::min(w, h);
    gRatio = shorter > 0.0f ? std::max(w, h) / shorter : 0.0f;
  }
  return *gRatio;
}

// The ranges meet without overlapping, and ratio 0 falls in none.
bool StandardScreen() { return Value() >= 1.7f && Value() < 1.9f; }
bool GalaxyScreen() { return Value() >= 1.9f; }
bool GalaxyTabScreen() { return Value() >= 1.45f && Value() < 1.7f; }
bool IpadScreen() { return Value() > 0.0f && Value() < 1.45f; }

void Reset() { gRatio.reset(); }

}  // namespace framework::ScreenRatio
