#pragma once
// The framework's short sound effects (played on the device's low-latency sound pool) and its one
// looping sound (on an ordinary audio source), chosen by SoundType. Everything obeys the stored
// sound switch and stays silent during the start-up logo. Operations are class-level and do
// nothing without a live manager. Every delay counts real time, so delayed sounds play on while
// the game is paused. Beside them, the game's music loops on its own source for as long as it is
// asked for and sound is on: it stops the moment the player turns sound off and comes back when
// it is turned on again.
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
  /// Scene data: the source of the child "MusicAudio", whose clip is the music; default none.
  engine::Ref<engine::AudioSource> musicAudioSource;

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
  /// Plays the clip of a scene's own audio source (a game's sound) once, beside whatever else it
  /// plays, when sound is on: the player's switch and the start-up silence hold for it as for the
  /// framework's sounds. Null, or a source without a clip, is harmless.
  static void PlaySource(engine::AudioSource* source);
  /// Asks for the music: it loops whenever sound is on, from this frame or the next.
  static void PlayMusic();
  /// The music stops and is no longer asked for.
  static void StopMusic();
  /// The music is audible now (asked for, sound on, a source with a clip).
  static bool MusicPlaying();

  /// The stored switch as read at creation.
  bool InitSoundState() const { return initSoundState_; }

  void Awake() override;
  void Start() override;
  /// Keeps the music in step with the sound switch, which the settings change by writing it.
  void Update() override;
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

  void FollowSoundSwitch();

  bool initSoundState_ = true;
  bool startUpSilence_ = true;
  bool musicWanted_ = false;
  bool musicPlaying_ = false;
  std::unique_ptr<engine::SoundPool> pool_;
  std::array<engine::SoundFileId, kSoundCount> fileIDs_{};
  engine::SoundStreamId oneShotSoundId_;
};

}  // namespace framework
