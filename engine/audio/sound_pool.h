#pragma once
// A low-latency pool for short sounds, with the phone's sound-pool calls: load a file once, then
// start it on one of a fixed number of streams with volumes, priority, repetitions and rate.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class AudioDevice;

struct SoundFileTag;
struct SoundStreamTag;
using SoundFileId = Handle<SoundFileTag>;
using SoundStreamId = Handle<SoundStreamTag>;

/// Right volume that means "the same as the left".
inline constexpr float kSameAsLeft = -1.0f;
inline constexpr float kMinSoundRate = 0.5f;
inline constexpr float kMaxSoundRate = 2.0f;

/// Most streams one pool may have (its busy test covers them in one device call).
inline constexpr int kMaxSoundStreams = 64;

struct SoundPoolDef {
  /// Sounds that can play at once, 1..64; default 6.
  int streams = 6;
};

struct SoundPlayDef {
  float left = 1.0f;   ///< volume 0..1
  float right = kSameAsLeft;  ///< volume 0..1, or kSameAsLeft
  /// Higher wins a stream when all are busy; default 1.
  int priority = 1;
  /// Extra passes after the first; -1 repeats until stopped; default 0.
  int repetitions = 0;
  /// Playback speed 0.5..2 (pitch moves with it); default 1.
  float rate = 1.0f;
};

class SoundPool {
 public:
  SoundPool(AudioDevice& device, const SoundPoolDef& def = {});
  ~SoundPool();
  SoundPool(const SoundPool&) = delete;
  SoundPool& operator=(const SoundPool&) = delete;

  /// Decodes a sound file; null, with a warning naming the file, when it cannot be loaded.
  SoundFileId Load(const std::filesystem::path& file);
  /// Starts a loaded sound on a free stream, or steals the stream of the lowest priority (the
  /// oldest among equals) when that priority is not above `priority`. Null when every stream
  /// plays something more important (normal, no warning) or on misuse (warning). Traced as
  /// `sound` with action "play", or "loop" for endless repetition.
  SoundStreamId Play(SoundFileId file, const SoundPlayDef& play = {});
  SoundStreamId Play(SoundFileId file, float left, float right, int priority, int repetitions, float rate) {
    return Play(file, {.left = left, .right = right, .priority = priority, .repetitions = repetitions, .rate = rate});
  }
  /// Harmless for a stream that has ended or was stolen.
  void SetVolume(SoundStreamId stream, float left, float right = kSameAsLeft);
  /// Harmless for a stream that has ended or was stolen; traced as `sound` "stop" when it played.
  void Stop(SoundStreamId stream);
  bool IsPlaying(SoundStreamId stream) const;
  /// Stops its streams and frees the sound.
  void Unload(SoundFileId file);
  /// Stops everything and frees every sound; later calls warn and do nothing.
  void Release();

  int StreamCount() const { return static_cast<int>(slots_.size()); }
  int PlayingStreams() const;

 private:
  struct File {
    int sound = 0;
    std::string name;
    /// Speed-changed copies by rate in hundredths.
    std::map<int, int> resampled;
  };
  /// One stream; its id is {slot + 1, generation}, and every start bumps the generation, so an
  /// old id never reaches the sound that replaced it.
  struct Slot {
    uint32_t generation = 0;
    bool active = false;
    int priority = 0;
    uint64_t order = 0;
    SoundFileId file;
    /// Volumes last given to the device for this stream's channel; -1 before any.
    float left = -1.0f;
    float right = -1.0f;
  };
  bool Usable(const char* call) const;
  /// The slot of a stream that is still the latest start on it, else null.
  const Slot* Find(SoundStreamId stream) const;
  int Channel(size_t slot) const { return firstChannel_ + static_cast<int>(slot); }
  bool SlotPlaying(size_t slot) const;
  void ApplyVolume(size_t slot, float left, float right);
  int SoundForRate(File& file, float rate);
  void FreeFile(File& file);

  AudioDevice& device_;
  bool released_ = false;
  int firstChannel_ = -1;
  uint64_t order_ = 0;
  std::vector<Slot> slots_;
  HandlePool<SoundFileTag, File> files_;
};

}  // namespace engine
