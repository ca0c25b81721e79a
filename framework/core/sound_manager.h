#pragma once
// The framework's short sound effects (played on the device's low-latency sound pool) and its one
// looping sound (on an ordinary audio source), chosen by SoundType. Everything obeys the stored
// sound switch and stays silent during the start-up logo. Operations are class-level and do
// nothing without a live manager. Every delay counts real time, so delayed sounds play on while
// the game is paused.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_pool.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/sequence.h"

namespace engine {
class AudioSource;
}

namespace framework {

/// The index into the sound tables.
enum class SoundType { TickTock = 0, Button = 1, Flap = 2, Ring = 3, Slide = 4, Wall = 5, Count = 6 };

class SoundManager final : public engine::Component {
 public:
  static constexpr int kSoundCount = static_cast<int>(SoundType::Count);
  /// Volume of delayed one-shots.
  static constexpr float defaultVolumeScale = 0.5f;

  /// Scene data: the source of the child "OneShotAudio" (one-shots play natively); default none.
  engine::Ref<engine::AudioSource> oneShotAudioSource;
  /// Scene data: the source of the child "LoopAudio", which plays the loop; default none.
  engine::Ref<engine::AudioSource> loopAudioSource;
  /// Scene data: loop clips by SoundType; default none.
  std::vector<engine::AudioClipPtr> audioClips;
  /// Scene data: packaged sound files by SoundType ("Sounds/button.wav"); default none.
  std::vector<std::string> audioClipsPaths;

  static SoundManager* Instance();
  /// True when sound is not on: the stored switch is off or the start-up silence holds.
  static bool Mute();
  static void PlayOneShot(SoundType soundType, float volumeScale = 1.0f);
  /// Loops the clip; a `time` other than 0 stops it that many seconds later, 0 loops until
  /// StopLoop (and lifts the stop a previous timed loop left pending).
  static void PlayLoop(float time, SoundType soundType);
  static void PlayLoop(float delayTime, float loopTime, SoundType soundType);
  static void DelayPlayOneShot(float delayTime, SoundType soundType);
  /// Cancels a pending delayed loop start and stops the loop.
  static void StopLoop();
  /// Cancels a pending delayed one-shot and stops the last one-shot.
  static void StopOneShot();
  static void Stop();
  static void SetVolumeOneShot(float volumeScale);
  static void SetVolumeLoop(float volumeScale);
  /// Ends the start-up silence: from now on the stored switch alone decides.
  static void RestoreSoundState();

  /// The stored switch as read at creation.
  bool InitSoundState() const { return initSoundState_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool SoundOn() const;
  engine::SoundFileId FileOf(SoundType soundType) const;
  const engine::AudioClipPtr* ClipOf(SoundType soundType) const;
  void StartLoop(float time, SoundType soundType);
  engine::Sequence StopLoopAfter(float seconds);
  engine::Sequence PlayLoopAfter(float delaySeconds, float loopSeconds, SoundType soundType);
  engine::Sequence PlayOneShotAfter(float delaySeconds, SoundType soundType);

  static inline engine::RunStatic<engine::Ref<SoundManager>> instance_;
  static inline engine::RunStatic<engine::SequenceHandle> delayedStop_;
  static inline engine::RunStatic<engine::SequenceHandle> delayedOneShot_;
  static inline engine::RunStatic<engine::SequenceHandle> delayedLoop_;

  bool initSoundState_ = true;
  bool startUpSilence_ = true;
  std::unique_ptr<engine::SoundPool> pool_;
  std::array<engine::SoundFileId, kSoundCount> fileIDs_{};
  engine::SoundStreamId oneShotSoundId_;
};

}  // namespace framework
