#pragma once
// The silent device: it checks that sound files exist and plays them on a clock that moves only
// when told (Advance), so headless runs and tests see sounds start, loop and end deterministically.
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

struct NullAudioDeviceDef {
  /// Length of every loaded sound, in seconds; default 1.
  double soundSeconds = 1.0;
  /// Channels the device offers; default 64.
  int channels = 64;
};

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(const NullAudioDeviceDef& def = {});

  /// Moves the device's clock; sounds end once their passes are over.
  void Advance(double seconds);
  /// Repetitions asked for by the last Play on `channel` (tests).
  int LastRepetitions(int channel) const;
  float LeftVolume(int channel) const;
  float RightVolume(int channel) const;

  std::string_view Name() const override { return "null"; }
  int ReserveChannels(int count) override;
  Result<int> LoadSound(const std::filesystem::path& file) override;
  int ResampleSound(int sound, float rate) override;
  void FreeSound(int sound) override;
  double SoundSeconds(int sound) const override;
  bool Play(int channel, int sound, int repetitions) override;
  void SetVolume(int channel, float left, float right) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  bool IsPlaying(int channel) const override;
  uint64_t PlayingMask(int first, int count) const override;
  /// While suspended, Advance moves no sound.
  void SetSuspended(bool suspended) override { suspended_ = suspended; }

 private:
  struct Channel {
    bool playing = false;
    bool paused = false;
    double remaining = 0.0;  ///< seconds left; negative plays forever
    int repetitions = 0;
    float left = 1.0f;
    float right = 1.0f;
  };
  bool ValidChannel(int channel) const { return channel >= 0 && channel < static_cast<int>(channels_.size()); }

  double soundSeconds_;
  bool suspended_ = false;
  int reserved_ = 0;
  std::vector<Channel> channels_;
  std::vector<double> sounds_;  ///< length per sound, index = number - 1; 0 = freed
};

}  // namespace engine
