#include "engine/ui/animation_curve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/easing.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key) {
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
  if (length <= 0.0f) return keys_.front().value;
  auto wrap = [&](CurveWrapMode mode, float t) {
    switch (mode) {
      case CurveWrapMode::Loop: return first + Mathf::Repeat(t - first, length);
      case CurveWrapMode::PingPong: return first + Mathf::PingPong(t - first, length);
      case CurveWrapMode::Clamp: break;
    }
    return Mathf::Clamp(t, first, last);
  };
  if (time < first) time = wrap(preWrapMode, time);
  else if (time > last) time = wrap(postWrapMode, time);
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (hi == keys_.begin()) return keys_.front().value;
  if (hi == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(hi - 1);
  const Keyframe& b = *hi;
  const float dt = b.time - a.time;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

bool ParseWrap(const nlohmann::json& j, const char* field, CurveWrapMode& out, std::string& error) {
  if (!j.contains(field)) return true;
  const auto& v = j[field];
  if (v == "clamp") out = CurveWrapMode::Clamp;
  else if (v == "loop") out = CurveWrapMode::Loop;
  else if (v == "pingpong") out = CurveWrapMode::PingPong;
  else {
    error = fmt::format("/{}: expected \"clamp\", \"loop\" or \"pingpong\"", field);
    return false;
  }
  return true;
}

}  // namespace

bool ParseAnimationCurve(std::string_view text, AnimationCurve& out, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "/: expected a JSON object";
    return false;
  }
  AnimationCurve curve;
  if (j.contains("ease")) {
    const auto ease = j["ease"].is_string() ? ParseEase(j["ease"].get<std::string>()) : std::nullopt;
    if (!ease) {
      error = "/ease: expected the name of an easing such as \"OutBack\"";
      return false;
    }
    curve = CurveFromEase(*ease);
  } else if (j.contains("keys") && j["keys"].is_array()) {
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < j["keys"].size(); ++i) {
      const auto& k = j["keys"][i];
      const bool ok = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                      std::all_of(k.begin(), k.end(), [](const auto& e) { return e.is_number(); });
      if (!ok) {
        error = fmt::format("/keys/{}: expected [time, value] or [time, value, inTangent, outTangent]", i);
        return false;
      }
      Keyframe key{k[0].get<float>(), k[1].get<float>()};
      if (k.size() == 4) {
        key.inTangent = k[2].get<float>();
        key.outTangent = k[3].get<float>();
      }
      keys.push_back(key);
    }
    curve = AnimationCurve(std::move(keys));
  } else {
    error = "/: expected \"keys\" (an array) or \"ease\"";
    return false;
  }
  if (!ParseWrap(j, "preWrap", curve.preWrapMode, error) || !ParseWrap(j, "postWrap", curve.postWrapMode, error))
    return false;
  out = std::move(curve);
  return true;
}

}  // namespace engine
