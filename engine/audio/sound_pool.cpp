/*
 * Plays sounds on a block of channels reserved from the audio device, one slot per channel. Play
 * takes a free slot or replaces the least important sound, and returns an id made of the slot's
 * number and generation; later calls go through Find, which rejects an id once its slot has been
 * reused. Each file keeps the device's sound numbers for the original and its speed-changed copies
 * until Unload or Release frees them. Slots are not told when a sound ends, so the device is asked
 * instead.
 */
#include "engine/audio/sound_pool.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

float ClampedVolume(float v, const char* side) {
  Log::Warn("SoundPool volume {} {} is outside 0..1 and was clamped", side, v);
  // std::clamp would pass NaN through, so NaN becomes silence first.
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// Inline: every shot checks its volumes; only the rare bad one pays for the warning.
inline float CheckedVolume(float v, const char* side) { return v >= 0.0f && v <= 1.0f ? v : ClampedVolume(v, side); }

}  // namespace

SoundPool::SoundPool(AudioDevice& device, const SoundPoolDef& def) : device_(device) {
  int streams = def.streams;
  if (streams < 1 || streams > kMaxSoundStreams) {
    Log::Warn("SoundPool with {} streams: use 1..{}", streams, kMaxSoundStreams);
    streams = std::clamp(streams, 1, kMaxSoundStreams);
  }
  firstChannel_ = device_.ReserveChannels(streams);
  // Leaving slots_ empty marks the pool as unusable: Usable turns Load and Play away, and Find
  // matches no id.
  if (firstChannel_ < 0) {
    Log::Error("SoundPool: the audio device has no room for {} more streams", streams);
    return;
  }
  slots_.resize(static_cast<size_t>(streams));
}

// The device must still exist here, since Release stops channels and frees sounds on it.
SoundPool::~SoundPool() {
  if (!released_) Release();
}

bool SoundPool::Usable(const char* call) const {
  if (released_) {
    Log::Warn("SoundPool::{} after Release", call);
    return false;
  }
  if (slots_.empty()) {
    Log::Warn("SoundPool::{} on a pool without streams (the device had no room)", call);
    return false;
  }
  return true;
}

SoundFileId SoundPool::Load(const std::filesystem::path& file) {
  if (!Usable("Load")) return {};
  const Result<int> sound = device_.LoadSound(file);
  if (sound.HasError()) {
    Log::Warn("SoundPool::Load failed: {}", sound.GetError());
    return {};
  }
  return files_.Insert({.sound = sound.Get(), .name = file.stem().string(), .resampled = {}});
}

const SoundPool::Slot* SoundPool::Find(SoundStreamId stream) const {
  // Ids count slots from 1, so index 0 matches nothing.
  if (released_ || stream.index == 0 || stream.index > slots_.size()) return nullptr;
  const Slot& slot = slots_[stream.index - 1];
  return slot.active && slot.generation == stream.generation ? &slot : nullptr;
}

// `active` stays set after a sound ends by itself, so the device has the last word.
bool SoundPool::SlotPlaying(size_t slot) const { return slots_[slot].active && device_.IsPlaying(Channel(slot)); }

void SoundPool::ApplyVolume(size_t slot, float left, float right) {
  Slot& s = slots_[slot];
  // One-shots mostly repeat the volumes of the last sound on the stream; skip the device then.
  if (s.left == left && s.right == right) return;
  device_.SetVolume(Channel(slot), left, right);
  s.left = left;
  s.right = right;
}

int SoundPool::SoundForRate(File& file, float rate) {
  // Rates are rounded to hundredths so that close ones share a sound: 1.333 gives key 133 and
  // plays at 1.33. Key 100 is the original, which needs no copy.
  const int key = static_cast<int>(rate * 100.0f + 0.5f);
  if (key == 100) return file.sound;
  auto it = file.resampled.find(key);
  if (it != file.resampled.end()) return it->second;
  const int sound = device_.ResampleSound(file.sound, static_cast<float>(key) / 100.0f);
  // A failure is not cached, so the next request tries again.
  if (sound != 0) file.resampled.emplace(key, sound);
  return sound;
}

SoundStreamId SoundPool::Play(SoundFileId fileId, const SoundPlayDef& play) {
  if (!Usable("Play")) return {};
  File* file = files_.Get(fileId);
  if (!file) {
    Log::Warn("SoundPool::Play with a file id that was never loaded or is unloaded");
    return {};
  }
  float rate = play.rate;
  // Written as a negated range so that NaN, which fails both comparisons, is caught too.
  if (!(rate >= kMinSoundRate && rate <= kMaxSoundRate)) {
    Log::Warn("SoundPool::Play rate {} is outside 0.5..2 and was clamped", rate);
    rate = std::isnan(rate) ? 1.0f : std::clamp(rate, kMinSoundRate, kMaxSoundRate);
  }
  const float left = CheckedVolume(play.left, "left");
  const float right = play.right == kSameAsLeft ? left : CheckedVolume(play.right, "right");

  // A free stream first; else the least important, oldest one, if it is not above this sound.
  size_t chosen = slots_.size();
  // Slot 0 is a valid first candidate because Usable has ruled out an empty pool.
  size_t victim = 0;
  // One query covers the whole pool; bit i stands for slot i.
  const uint64_t playing = device_.PlayingMask(firstChannel_, static_cast<int>(slots_.size()));
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].active || !(playing >> i & 1)) {
      chosen = i;
      break;
    }
    const Slot& s = slots_[i];
    const Slot& v = slots_[victim];
    // Lowest priority loses, then the earliest start: priorities 2, 1, 1 with orders 5, 9, 7 pick
    // the third slot.
    if (s.priority < v.priority || (s.priority == v.priority && s.order < v.order)) victim = i;
  }
  if (chosen == slots_.size()) {
    // Only a strictly higher priority holds its stream; an equal one gives way to the new sound.
    if (slots_[victim].priority > play.priority) return {};
    chosen = victim;  // the device replaces what plays there
  }

  const int sound = rate == 1.0f ? file->sound : SoundForRate(*file, rate);  // most shots play at their own rate
  // Checked before the slot is touched, so a failed speed change leaves the victim playing.
  if (sound == 0) {
    Log::Warn("SoundPool::Play could not make '{}' play at rate {}", file->name, rate);
    return {};
  }
  Slot& slot = slots_[chosen];
  slot.active = false;
  // Ids given out earlier for this slot go stale here, even if the device then refuses to play.
  ++slot.generation;
  const int channel = Channel(chosen);
  // Set before the start so that the sound does not begin at the volume of the previous one.
  ApplyVolume(chosen, left, right);
  if (!device_.Play(channel, sound, play.repetitions < -1 ? -1 : play.repetitions)) return {};
  slot.active = true;
  slot.priority = play.priority;
  slot.order = ++order_;
  slot.file = fileId;
  // Building an event costs allocations; one-shots are hot, so skip it when nothing records.
  if (Trace::Enabled())
    TraceEvent("sound").Str("name", file->name).Str("action", play.repetitions < 0 ? "loop" : "play").Emit();
  return {static_cast<uint32_t>(chosen + 1), slot.generation};
}

void SoundPool::SetVolume(SoundStreamId stream, float left, float right) {
  if (!Find(stream)) return;
  const float l = CheckedVolume(left, "left");
  ApplyVolume(stream.index - 1, l, right == kSameAsLeft ? l : CheckedVolume(right, "right"));
}

bool SoundPool::IsPlaying(SoundStreamId stream) const {
  return Find(stream) && device_.IsPlaying(Channel(stream.index - 1));
}

void SoundPool::Stop(SoundStreamId stream) {
  if (!Find(stream)) return;
  Slot& slot = slots_[stream.index - 1];
  const int channel = Channel(stream.index - 1);
  // A sound that has already ended only gives up its slot, without a device call or a trace event.
  if (device_.IsPlaying(channel)) {
    device_.Stop(channel);
    if (const File* f = files_.Get(slot.file)) TraceEvent("sound").Str("name", f->name).Str("action", "stop").Emit();
  }
  slot.active = false;
}

int SoundPool::PlayingStreams() const {
  int n = 0;
  for (size_t i = 0; i < slots_.size(); ++i) n += SlotPlaying(i);
  return n;
}

void SoundPool::FreeFile(File& file) {
  for (const auto& [rate, sound] : file.resampled) device_.FreeSound(sound);
  device_.FreeSound(file.sound);
}

void SoundPool::Unload(SoundFileId fileId) {
  File* file = files_.Get(fileId);
  if (!file || released_) return;
  // Streams are stopped before their sounds are freed, and the file is erased last because Stop
  // still looks up its name for the trace.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].active && slots_[i].file == fileId) Stop({static_cast<uint32_t>(i + 1), slots_[i].generation});
  FreeFile(*file);
  files_.Erase(fileId);
}

void SoundPool::Release() {
  if (released_) return;
  // Goes straight to the device, so unlike Stop it emits no trace events. Channels fall silent
  // before the sounds they use are freed.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].active) device_.Stop(Channel(i));
  files_.ForEach([this](SoundFileId, File& f) { FreeFile(f); });
  files_.Clear();
  for (Slot& slot : slots_) slot.active = false;
  released_ = true;
}

}  // namespace engine
