#pragma once
// The usual easing functions over t in 0..1 (0 maps to 0 and 1 to 1).
#include <optional>
#include <string_view>

#include "engine/ui/animation_curve.h"

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);
/// "Linear", "InOutQuad", ... (case-sensitive, as written in the enum).
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);
/// A keyed curve through `samples` points of the easing with matching tangents.
AnimationCurve CurveFromEase(Ease ease, int samples = 17);

}  // namespace engine
