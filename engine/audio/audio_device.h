#pragma once
// The mixer under the sound pool and the audio sources: numbered channels that play decoded
// sounds. Two backends: SDL_mixer on a real (or SDL's dummy) output, and a silent Null twin that
// keeps time by hand for headless runs and tests.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// "sdl_mixer", "webaudio" or "null".
  virtual std::string_view Name() const = 0;
  /// Sets aside `count` channels for one user; the first channel's number, or -1 when the device
  /// has no more room.
  virtual int ReserveChannels(int count) = 0;
  /// Decodes a WAV or OGG file: the sound's number (> 0), or why the file gives no sound.
  virtual Result<int> LoadSound(const std::filesystem::path& file) = 0;
  /// A new sound that plays `sound` at `rate` times its speed (and pitch); 0 on failure.
  virtual int ResampleSound(int sound, float rate) = 0;
  virtual void FreeSound(int sound) = 0;
  /// Length of one pass, in seconds.
  virtual double SoundSeconds(int sound) const = 0;
  /// Starts `sound` on `channel`, replacing what plays there; repetitions -1 loops forever.
  virtual bool Play(int channel, int sound, int repetitions) = 0;
  /// Volumes 0..1 per side.
  virtual void SetVolume(int channel, float left, float right) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  /// True from Play until the sound ends or is stopped (also while paused).
  virtual bool IsPlaying(int channel) const = 0;
  /// Holds every sound where it is (the game went to the background), and lets them go on again;
  /// a channel paused by itself stays paused.
  virtual void SetSuspended(bool suspended) = 0;
  /// Bit i set when channel first + i plays, for up to 64 channels in one call.
  virtual uint64_t PlayingMask(int first, int count) const = 0;
};

/// The SDL_mixer device when an audio output opens (SDL_AUDIODRIVER=dummy counts) and in the
/// browser build WebAudio's, else the Null device, with a warning that says why.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
