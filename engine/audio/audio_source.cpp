/*
 * Plays clips for a component by claiming channels from the current AudioSystem. The main sound is
 * remembered as a ticket plus the serial of the system that issued it, and volume, mute, pause and
 * stop calls first turn that pair back into a channel number, doing nothing to the device when it
 * is stale. One-shots share the same start path but their ticket is dropped, so nothing here can
 * change them later. The registration functions at the end expose the component and load clips.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/assets.h"
#include "engine/core/component_registry.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  // Written as a negated range test so that NaN, which fails both comparisons, also enters the
  // branch; std::clamp would not remove it, so it becomes 0 below.
  if (!(volume >= 0.0f && volume <= 1.0f)) {
    Log::Warn("AudioSource '{}' volume {} is outside 0..1 and was clamped", Name(), volume);
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  }
  volume_ = volume;
  // Reaches only the main sound; one-shots keep the volume they started with.
  if (const int channel = Channel(); channel >= 0) ApplyVolume(channel, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (!(pitch >= kMinPitch && pitch <= kMaxPitch)) {
    Log::Warn("AudioSource '{}' pitch {} is outside 0.25..4 and was clamped", Name(), pitch);
    pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
  }
  // Only stored: a sound already playing keeps its speed, because pitch is used when
  // StartOnChannel asks for a resampled sound.
  pitch_ = pitch;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (const int channel = Channel(); channel >= 0) ApplyVolume(channel, 1.0f);
}

int AudioSource::Channel() const {
  AudioSystem* system = GetSystem<AudioSystem>();
  // A ticket means something only to the system that issued it. Without the serial check, a ticket
  // from an earlier system could match a slot in a new one and control another source's sound.
  return system && system->Serial() == systemSerial_ ? system->ChannelOf(main_) : -1;
}

void AudioSource::ApplyVolume(int channel, float scale) const {
  // Volume 0.5 with scale 0.5 gives 0.25, while 0.8 with scale 2 is held at 1. Mute leaves volume_
  // untouched, so unmuting restores it.
  const float v = mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f);
  GetSystem<AudioSystem>()->Device().SetVolume(channel, v, v);
}

AudioChannelTicket AudioSource::StartOnChannel(const AudioClip& what, bool repeat, float volumeScale) {
  AudioSystem* system = GetSystem<AudioSystem>();
  if (!system) return {};
  // The sound is obtained before a channel is claimed, so a clip that fails to decode does not use
  // up a ticket generation.
  const Result<int> sound = system->SoundFor(what, pitch_);
  if (sound.HasError()) {
    Log::Warn("AudioSource '{}' cannot play '{}': {}", Name(), what.Name(), sound.GetError());
    return {};
  }
  const AudioChannelTicket ticket = system->Claim();
  const int channel = system->ChannelOf(ticket);
  if (channel < 0) {
    Log::Warn("AudioSource '{}': every source channel is busy, '{}' is not played", Name(), what.Name());
    return {};
  }
  // Set before Play so the sound does not start at the level left by the channel's previous user.
  ApplyVolume(channel, volumeScale);
  if (!system->Device().Play(channel, sound.Get(), repeat ? -1 : 0)) return {};
  TraceEvent("sound").Str("name", what.Name()).Str("action", repeat ? "loop" : "play").Emit();
  return ticket;
}

void AudioSource::Play() {
  if (!clip) {
    Log::Warn("AudioSource::Play on '{}' without a clip", Name());
    return;
  }
  // Frees the old channel before a new one is claimed; otherwise a restarted loop would keep
  // running with no ticket to stop it.
  Stop();
  main_ = StartOnChannel(*clip, loop, 1.0f);
  const AudioSystem* system = GetSystem<AudioSystem>();
  // Stored after main_ because Channel needs both to match; a failed start leaves an empty ticket.
  systemSerial_ = system ? system->Serial() : 0;
  paused_ = false;
}

void AudioSource::Stop() {
  const int channel = Channel();
  // A sound that already ended by itself gets no "stop" trace event.
  if (channel >= 0 && GetSystem<AudioSystem>()->Device().IsPlaying(channel)) {
    GetSystem<AudioSystem>()->Device().Stop(channel);
    if (clip) TraceEvent("sound").Str("name", clip->Name()).Str("action", "stop").Emit();
  }
  main_ = {};
  paused_ = false;
}

void AudioSource::Pause() {
  if (const int channel = Channel(); channel >= 0 && !paused_) {
    GetSystem<AudioSystem>()->Device().Pause(channel);
    paused_ = true;
  }
}

void AudioSource::UnPause() {
  if (const int channel = Channel(); channel >= 0 && paused_) {
    GetSystem<AudioSystem>()->Device().Resume(channel);
    paused_ = false;
  }
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warn("AudioSource::PlayOneShot on '{}' without a clip", Name());
    return;
  }
  StartOnChannel(*oneShot, false, volumeScale);
}

bool AudioSource::IsPlaying() const {
  const int channel = Channel();
  // The device reports a paused channel as playing, which also keeps Claim from handing it out, so
  // the pause flag has to be tested here.
  return channel >= 0 && !paused_ && GetSystem<AudioSystem>()->Device().IsPlaying(channel);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Property<float>("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property<float>("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Property<bool>("mute", &AudioSource::Mute, &AudioSource::SetMute)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

void RegisterAudioAssetLoaders(Assets& assets) {
  assets.RegisterLoader<const AudioClip>([](const std::filesystem::path& file, std::string& error) -> AudioClipPtr {
    const std::string ext = file.extension().string();
    // The comparison is case-sensitive, so ".WAV" is refused.
    if (ext != ".wav" && ext != ".ogg") {
      error = file.string() + ": an audio clip is a .wav or .ogg file";
      return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(file.stem().string(), file);
    // Decoding now, by the run that loads the scene, makes a broken file a load error instead of a
    // silent sound later.
    Runtime* runtime = Runtime::Current();
    AudioSystem* system = runtime ? runtime->System<AudioSystem>() : nullptr;
    if (system) {
      // Rate 1.0 also fills the system's cache, so a first Play at normal pitch finds the sound
      // decoded.
      const Result<int> sound = system->SoundFor(*clip, 1.0f);
      if (sound.HasError()) {
        error = sound.GetError();
        return nullptr;
      }
    }
    // With no audio system nothing is decoded, and the file's existence is the one thing checked.
    if (!system && !std::filesystem::is_regular_file(file)) {
      error = file.string() + ": no such file";
      return nullptr;
    }
    return clip;
  });
}

}  // namespace engine
