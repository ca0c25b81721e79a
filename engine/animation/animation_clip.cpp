/*
 * Loads animation clips from JSON and samples their curves at a given time. ParseAnimationClip
 * checks the whole text on the way in and keeps a track only once ReadTrack has accepted it, so a
 * parsed track has at least one key and strictly growing key times. Playback relies on that:
 * WrapTime first maps elapsed seconds into the clip, then SampleVector or SampleRotation asks
 * Locate for the surrounding pair of keys and blends them. Errors gather in one AnimationReader
 * together with the JSON path of the place at fault.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/detail/animation_reader.h"
#include "engine/core/data_document.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

/// Index of the key at or before `time` and the fraction towards the next one, eased as asked.
struct Segment {
  size_t index = 0;
  float t = 0.0f;
};

// With keys at 0, 1 and 2 s, time 1.25 gives index 1 and t 0.25. Smooth turns that into 0.0625 *
// 2.5 = 0.15625, and Step into 0, which holds key 1.
Segment Locate(const ClipTrack& track, float time) {
  const auto& keys = track.keys;
  // Times outside the keys clamp to an end key with t = 0. The last key has no successor, so
  // callers must check index + 1 before they blend.
  if (keys.size() < 2 || time <= keys.front().time) return {0, 0.0f};
  if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
  // upper_bound finds the first key later than `time`, so the one before it is at or before
  // `time`. A time exactly on a key therefore starts that key's segment with t = 0.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const ClipKey& k) { return t < k.time; });
  const size_t i = static_cast<size_t>(next - keys.begin()) - 1;
  const float span = keys[i + 1].time - keys[i].time;
  float t = span > 0.0f ? (time - keys[i].time) / span : 0.0f;
  switch (track.interpolation) {
    case ClipInterpolation::Linear:
      break;
    case ClipInterpolation::Smooth:
      t = t * t * (3.0f - 2.0f * t);
      break;
    case ClipInterpolation::Step:
      t = 0.0f;
      break;
  }
  return {i, t};
}

// Two spellings select a rotation track, and both take Euler degrees, because ReadKey converts
// every key the same way. `out` is left alone when the text is unknown.
bool ReadProperty(std::string_view text, ClipProperty& out) {
  if (text == "localPosition") out = ClipProperty::LocalPosition;
  else if (text == "localEulerAngles" || text == "localRotation") out = ClipProperty::LocalRotation;
  else if (text == "localScale") out = ClipProperty::LocalScale;
  else return false;
  return true;
}

bool ReadInterpolation(std::string_view text, ClipInterpolation& out) {
  if (text == "linear") out = ClipInterpolation::Linear;
  else if (text == "smooth") out = ClipInterpolation::Smooth;
  else if (text == "step") out = ClipInterpolation::Step;
  else return false;
  return true;
}

bool ReadKey(detail::AnimationReader& r, const DataValue& k, const std::string& at, ClipKey& key) {
  if (!k.IsArray() || k.Size() != 4) return r.Fail(at, "expected a key [time, x, y, z]");
  float v[4] = {};
  for (size_t c = 0; c < 4; ++c)
    if (!r.Number(k.At(c), at + "/" + std::to_string(c), v[c])) return false;
  // The isfinite test comes first because a NaN would pass the `< 0` test and then break the
  // ordering that the search in Locate depends on.
  if (!std::isfinite(v[0]) || v[0] < 0.0f) return r.Fail(at + "/0", "key times are seconds from 0 on");
  key.time = v[0];
  key.value = {v[1], v[2], v[3]};
  // Converted once at load, whatever the track's property, so sampling a rotation needs no Euler
  // conversion per frame.
  key.rotation = Quaternion::Euler(key.value);
  return true;
}

bool ReadTrack(detail::AnimationReader& r, const DataValue& t, const std::string& at, ClipTrack& track) {
  if (!r.OnlyKeys(t, at, {"path", "property", "interpolation", "keys"})) return false;
  // The path is optional; without one it stays empty and the track drives the animated transform
  // itself.
  if (!t.Find("path").IsMissing() && !r.String(t.Find("path"), at + "/path", track.path)) return false;
  std::string text;
  if (t.Find("property").IsMissing()) return r.Fail(at, "a track needs a \"property\"");
  if (!r.String(t.Find("property"), at + "/property", text)) return false;
  if (!ReadProperty(text, track.property))
    return r.Fail(at + "/property", "expected localPosition, localEulerAngles or localScale");
  if (!t.Find("interpolation").IsMissing()) {
    if (!r.String(t.Find("interpolation"), at + "/interpolation", text)) return false;
    if (!ReadInterpolation(text, track.interpolation))
      return r.Fail(at + "/interpolation", "expected linear, smooth or step");
  }
  const DataValue keys = t.Find("keys");
  if (!keys.IsArray() || keys.Size() == 0)
    return r.Fail(at + "/keys", "a track needs an array of at least one key");
  for (size_t i = 0; i < keys.Size(); ++i) {
    ClipKey key;
    const std::string keyAt = at + "/keys/" + std::to_string(i);
    if (!ReadKey(r, keys.At(i), keyAt, key)) return false;
    // Equal times are refused too, so two keys cannot form a segment of zero length. An instant
    // jump needs step interpolation instead.
    if (!track.keys.empty() && key.time <= track.keys.back().time)
      return r.Fail(keyAt + "/0", "key times must grow from key to key");
    track.keys.push_back(key);
  }
  return true;
}

}  // namespace

Vector3 ClipTrack::SampleVector(float time) const {
  if (keys.empty()) return {};
  const Segment s = Locate(*this, time);
  // Reached on or after the last key, and for a track with a single key: there is nothing to blend
  // towards.
  if (s.index + 1 >= keys.size()) return keys[s.index].value;
  return Vector3::LerpUnclamped(keys[s.index].value, keys[s.index + 1].value, s.t);
}

Quaternion ClipTrack::SampleRotation(float time) const {
  if (keys.empty()) return Quaternion::Identity();
  const Segment s = Locate(*this, time);
  if (s.index + 1 >= keys.size()) return keys[s.index].rotation;
  return Quaternion::Slerp(keys[s.index].rotation, keys[s.index + 1].rotation, s.t);
}

// For a length of 2 s, 2.5 s elapsed gives 0.5 when looping and 2 when not. A loop at exactly 2 s
// gives 0, so it shows its first pose rather than its last.
float AnimationClip::WrapTime(float elapsed) const {
  if (length <= 0.0f || elapsed <= 0.0f) return 0.0f;
  if (!loop) return std::min(elapsed, length);
  return std::fmod(elapsed, length);
}

Result<AnimationClipPtr> ParseAnimationClip(std::string_view json, std::string name) {
  DataDocument parsed;
  if (const Result<void> read = parsed.Parse(json); read.HasError()) return read.GetFailure();
  const DataValue doc = parsed.Root();

  detail::AnimationReader r;
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  if (!r.OnlyKeys(doc, "", {"length", "loop", "tracks"})) return Failure{r.ErrorText()};
  if (!doc.Find("loop").IsMissing()) r.Bool(doc.Find("loop"), "/loop", clip->loop);
  const DataValue tracks = doc.Find("tracks");
  if (!tracks.IsArray()) r.Fail("/tracks", "a clip needs an array of tracks");
  // Failed() is tested before Size(), so the loop never starts when "tracks" was not an array, and
  // it ends at the first bad track.
  for (size_t i = 0; !r.Failed() && i < tracks.Size(); ++i) {
    ClipTrack track;
    if (ReadTrack(r, tracks.At(i), "/tracks/" + std::to_string(i), track)) clip->tracks.push_back(std::move(track));
  }
  float lastKey = 0.0f;
  // keys.back() needs a non-empty track, which holds because only tracks accepted by ReadTrack
  // were added.
  for (const ClipTrack& t : clip->tracks) lastKey = std::max(lastKey, t.keys.back().time);
  clip->length = lastKey;
  // Without a "length" the last key sets it. If the last key is at 2 s, a length of 3 holds the
  // final pose for another second and 1.8 is refused. The negated comparison also refuses NaN.
  if (!r.Failed() && !doc.Find("length").IsMissing() && r.Number(doc.Find("length"), "/length", clip->length) &&
      !(clip->length >= lastKey))
    r.Fail("/length", "the length must reach the last key");
  if (r.Failed()) return Failure{r.ErrorText()};
  return AnimationClipPtr(std::move(clip));
}

}  // namespace engine
