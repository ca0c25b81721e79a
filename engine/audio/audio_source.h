#pragma once
// A component that plays clips through the current audio system: one main sound (looped or not)
// plus fire-and-forget one-shots.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  /// Speed range of `pitch` (the sound is resampled, so length changes with it).
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;

  /// Clip that Play starts; default none.
  AudioClipPtr clip;
  /// Start the clip when the component becomes enabled; default true.
  bool playOnAwake = true;
  /// Repeat the clip until stopped; default false (takes effect at the next Play).
  bool loop = false;

  float Volume() const { return volume_; }
  /// 0..1, applies at once; default 1.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  /// 0.25..4, applies at the next Play; default 1.
  void SetPitch(float pitch);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  /// Starts `clip` from the beginning, replacing what this source plays. Traced as `sound`.
  void Play();
  /// Harmless when nothing plays.
  void Stop();
  void Pause();
  void UnPause();
  /// Plays `oneShot` once at volume x volumeScale on a free channel, beside the main sound.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  /// The main sound plays (false while paused).
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int Channel() const;
  void ApplyVolume(int channel, float scale) const;
  /// Starts `what` on a newly claimed channel; the ticket, invalid on failure.
  AudioChannelTicket StartOnChannel(const AudioClip& what, bool repeat, float volumeScale);

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool paused_ = false;
  AudioChannelTicket main_;
  uint64_t systemSerial_ = 0;  ///< the system main_ belongs to
};

class ComponentRegistry;
class Assets;
/// AudioSource with its settings "clip", "volume", "pitch", "loop", "playOnAwake", "mute".
void RegisterAudioComponents(ComponentRegistry& registry);
/// Audio clips (.wav, .ogg) by asset path; a file that does not decode is a load error.
void RegisterAudioAssetLoaders(Assets& assets);

}  // namespace engine
