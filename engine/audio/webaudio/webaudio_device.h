#pragma once
// The browser build's audio device: WebAudio behind the same interface as the desktop's SDL_mixer
// device. OpenAudioDevice makes it in the browser build.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class WebAudioDevice final : public AudioDevice {
 public:
  /// The device, or why not: the page has no WebAudio (or there is no page: node).
  static Result<std::unique_ptr<WebAudioDevice>> Open();

  std::string_view Name() const override { return "webaudio"; }
  int ReserveChannels(int count) override;
  /// WAV files (the game's sounds): decoded here, so the length is known at once.
  Result<int> LoadSound(const std::filesystem::path& file) override;
  int ResampleSound(int sound, float rate) override;
  void FreeSound(int sound) override;
  double SoundSeconds(int sound) const override;
  bool Play(int channel, int sound, int repetitions) override;
  void SetVolume(int channel, float left, float right) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetSuspended(bool suspended) override;
  bool IsPlaying(int channel) const override;
  uint64_t PlayingMask(int first, int count) const override;

 private:
  struct Sound {
    int buffer = 0;  ///< the page's AudioBuffer; 0 for a freed sound
    double seconds = 0.0;
    float rate = 1.0f;
  };
  WebAudioDevice() = default;
  int AddSound(int buffer, double seconds, float rate);
  bool ValidChannel(int channel) const;
  bool Known(int sound) const;

  int reserved_ = 0;
  std::vector<Sound> sounds_;  ///< by the page's sound number
};

}  // namespace engine
