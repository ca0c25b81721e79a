/*
 * Evaluates keyed curves and reads them from JSON. The factories and the parser pass their keys
 * through the sorting constructor, and AddKey inserts in place, so the binary searches can rely on
 * time order. Evaluate first brings a time outside the keys back into their range by the wrap mode
 * of that side, then EvaluateInside finds the two neighbouring keys and blends them.
 */
#include "engine/ui/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/data_document.h"
#include "engine/core/data_reader.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/easing.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys given with equal times keep their order; that order decides which value a jump
  // starts from and which it lands on.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // From (0, 0) to (2, 1) the slope is 0.5, and using it at both inner ends makes the cubic a
  // straight line. Equal times would divide by zero, so they get a flat slope.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  // Zero slopes at both ends give the slow start and stop.
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key) {
  // Finds the first key not earlier than the new one, which is both the only place an equal time
  // can be and the insertion point. Adding 0.5 to keys at 0 and 1 returns index 1, and the key at
  // 1 moves to index 2.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    Log::Warn("AnimationCurve::AddKey at time {}: a key is already there (move it instead)", key.time);
    return -1;
  }
  const auto inserted = keys_.insert(it, key);
  return static_cast<int>(inserted - keys_.begin());
}

bool AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) {
    Log::Warn("AnimationCurve::RemoveKey({}) with {} keys", index, Length());
    return false;
  }
  keys_.erase(keys_.begin() + index);
  return true;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_[0].value;
  const float first = keys_.front().time, last = keys_.back().time, length = last - first;
  // All keys share one time: there is no range to wrap into, and a zero length must not reach
  // Repeat or PingPong.
  if (length <= 0.0f) return keys_.front().value;
  auto wrap = [&](CurveWrapMode mode, float t) {
    switch (mode) {
      // With keys from 0 to 2, time 2.5 becomes 0.5 when looping and 1.5 when going back and
      // forth.
      case CurveWrapMode::Loop: return first + Mathf::Repeat(t - first, length);
      case CurveWrapMode::PingPong: return first + Mathf::PingPong(t - first, length);
      case CurveWrapMode::Clamp: break;
    }
    return Mathf::Clamp(t, first, last);
  };
  // Strict comparisons leave the end times alone, so a looping curve asked for exactly its last
  // time gives the last key's value, not the first's.
  if (time < first) time = wrap(preWrapMode, time);
  else if (time > last) time = wrap(postWrapMode, time);
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // Finds the first key strictly later than `time`. At a time shared by two keys the later one
  // therefore becomes `a`, and `dt` below cannot be zero.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (hi == keys_.begin()) return keys_.front().value;
  if (hi == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(hi - 1);
  const Keyframe& b = *hi;
  const float dt = b.time - a.time;
  // A step holds the left value until the time of `b`, where the search moves on and `b` supplies
  // the value.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Cubic Hermite weights. Tangents are slopes per unit of time while `s` runs from 0 to 1, hence
  // the factor `dt`. With flat tangents and values 0 to 10, s = 0.25 gives h01 = 0.15625 and so
  // 1.5625.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

bool ReadWrap(DataReader& r, const DataValue& root, const char* field, CurveWrapMode& out) {
  const DataValue v = root.Find(field);
  // A missing field is no error and leaves the mode as it was.
  if (v.IsMissing()) return true;
  const std::string name = v.AsString();
  r.PushKey(field);
  if (name == "clamp") out = CurveWrapMode::Clamp;
  else if (name == "loop") out = CurveWrapMode::Loop;
  else if (name == "pingpong") out = CurveWrapMode::PingPong;
  else return r.Fail("\"clamp\", \"loop\" or \"pingpong\"", v);
  r.Pop();
  return true;
}

}  // namespace

Result<AnimationCurve> ParseAnimationCurve(std::string_view text) {
  DataDocument doc;
  if (const Result<void> parsed = doc.Parse(text); parsed.HasError()) return parsed.GetFailure();
  const DataValue root = doc.Root();
  const DataValue ease = root.Find("ease"), keys = root.Find("keys");
  DataReader r;
  AnimationCurve curve;
  if (!root.IsObject()) {
    r.Fail("a JSON object", root);
  } else if (!ease.IsMissing()) {
    // When both fields are present "ease" wins and "keys" is not read.
    const auto named = ease.IsString() ? ParseEase(ease.AsString()) : std::nullopt;
    r.PushKey("ease");
    if (named)
      curve = CurveFromEase(*named);
    else
      r.Fail("the name of an easing such as \"OutBack\"", ease);
    r.Pop();
  } else if (keys.IsArray()) {
    std::vector<Keyframe> frames;
    r.PushKey("keys");
    for (size_t i = 0; i < keys.Size() && !r.HasError(); ++i) {
      r.PushIndex(i);
      float f[4] = {};
      if (r.ReadFloats(keys.At(i), f, 2, 4, "[time, value] or [time, value, inTangent, outTangent]")) {
        // ReadFloats lets three numbers through, but an arriving slope without a leaving one is
        // refused here. Two numbers leave both slopes at 0.
        if (keys.At(i).Size() == 3) {
          r.Fail("[time, value] or [time, value, inTangent, outTangent]", keys.At(i));
        } else {
          Keyframe key{f[0], f[1]};
          if (keys.At(i).Size() == 4) {
            key.inTangent = f[2];
            key.outTangent = f[3];
          }
          frames.push_back(key);
        }
      }
      r.Pop();
    }
    r.Pop();
    curve = AnimationCurve(std::move(frames));
  } else {
    r.FailMessage("expected \"keys\" (an array) or \"ease\"");
  }
  // Read only after the curve is built, because assigning the curve above replaces its wrap modes
  // too.
  if (!r.HasError() && ReadWrap(r, root, "preWrap", curve.preWrapMode)) ReadWrap(r, root, "postWrap", curve.postWrapMode);
  if (r.HasError()) return Failure{r.ErrorText()};
  return curve;
}

}  // namespace engine
