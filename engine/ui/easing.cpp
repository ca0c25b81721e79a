/*
 * Evaluates easing curves by closed formulas, converts between easings and their names, and
 * samples an easing into a keyed curve. Evaluate is the core: it clamps t, then picks the formula,
 * and CurveFromEase calls it for both key values and slopes. The name table serves both lookup
 * directions. Nothing here keeps state between calls.
 */
#include "engine/ui/easing.h"

#include <array>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Sets how far the Back easings overshoot: with this value OutBack peaks at about 1.1 near t =
// 0.58.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

struct Named {
  Ease ease;
  std::string_view name;
};

// Searched linearly, so order does not matter. A new easing needs a row here and a larger size, or
// ParseEase rejects its name and EaseName calls it "Linear".
constexpr std::array<Named, 25> kNames{{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
  using std::pow;
  using std::sin;
  using std::cos;
  // The formulas hold only inside 0..1; beyond it the powers would run far past the end values.
  t = Mathf::Clamp01(t);
  constexpr float pi = Mathf::PI;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - cos(t * pi * 0.5f);
    case Ease::OutSine: return sin(t * pi * 0.5f);
    case Ease::InOutSine: return -(cos(pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The in-out forms join two half-size curves at t = 0.5: here 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1.0f - pow(-2 * t + 2, 2.0f) * 0.5f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1.0f - pow(-2 * t + 2, 3.0f) * 0.5f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1.0f - pow(-2 * t + 2, 4.0f) * 0.5f;
    // The power alone never reaches 0: at t = 0 it would leave 2^-10, about 0.001, so the end is
    // pinned.
    case Ease::InExpo: return t == 0.0f ? 0.0f : pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? pow(2.0f, 20 * t - 10) * 0.5f : (2.0f - pow(2.0f, -20 * t + 10)) * 0.5f;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1.0f + (kBack + 1) * pow(t - 1, 3.0f) + kBack * pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) * 0.5f
                      : (pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) * 0.5f;
    case Ease::InElastic:
      // Pins both ends exactly; the formula would give about -0.0005 at t = 0.
      if (t == 0.0f || t == 1.0f) return t;
      return -pow(2.0f, 10 * t - 10) * sin((t * 10 - 10.75f) * (2 * pi / 3));
    case Ease::OutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return pow(2.0f, -10 * t) * sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1.0f;
    case Ease::InOutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? -(pow(2.0f, 20 * t - 10) * sin((20 * t - 11.125f) * (2 * pi / 4.5f))) * 0.5f
                      : (pow(2.0f, -20 * t + 10) * sin((20 * t - 11.125f) * (2 * pi / 4.5f))) * 0.5f + 1.0f;
    // Bounce-in is bounce-out turned round in both time and value.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2 * t)) * 0.5f : (1.0f + OutBounce(2 * t - 1)) * 0.5f;
  }
  // Reached only by a value outside the enum, which then acts as linear.
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.ease;
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  for (const Named& n : kNames)
    if (n.ease == ease) return n.name;
  return "Linear";
}

// Fewer than two samples are raised to two, which keeps the key spacing h finite. The default 17
// samples lie 1/16 apart.
AnimationCurve CurveFromEase(Ease ease, int samples) {
  samples = samples < 2 ? 2 : samples;
  std::vector<Keyframe> keys;
  keys.reserve(static_cast<size_t>(samples));
  const float h = 1.0f / (samples - 1);
  const float d = h * 0.01f;  // central difference step for the tangents
  for (int i = 0; i < samples; ++i) {
    const float t = i * h;
    // The window is cut off at 0 and 1, so the end slopes are one-sided; dividing by hi - lo
    // instead of 2d keeps them right.
    const float lo = std::fmax(0.0f, t - d), hi = std::fmin(1.0f, t + d);
    const float slope = (Evaluate(ease, hi) - Evaluate(ease, lo)) / (hi - lo);
    // One slope serves both tangents, so the curve passes through each key without a corner, even
    // where a bounce has one.
    keys.push_back({t, Evaluate(ease, t), slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

}  // namespace engine
