#pragma once
// SDL_mixer backend: 44.1 kHz 16-bit stereo, every sound decoded once into memory. Only one can
// be open at a time (SDL_mixer's state is global). It is the body of the plug-in module
// prankpose_audio_sdl_mixer.so (SDL_mixer's decoders and the sound servers' clients are about 30
// shared libraries a headless run never calls), so it links nothing of the engine: its warnings
// go to a function the opener passes in.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerDevice final : public AudioDevice {
 public:
  /// Most channels any device offers.
  static constexpr int kMaxChannels = 256;

  /// Receives each warning (a sound that could not play), already formatted.
  using WarnFn = void (*)(const std::string& message);

  /// The device; or why not: no audio output opens, or another device is open. Without `warn` the
  /// warnings are dropped.
  static Result<std::unique_ptr<SdlMixerDevice>> Open(WarnFn warn = nullptr);
  ~SdlMixerDevice() override;
  SdlMixerDevice(const SdlMixerDevice&) = delete;
  SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

  std::string_view Name() const override { return "sdl_mixer"; }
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
  void SetSuspended(bool suspended) override;

 private:
  SdlMixerDevice() = default;
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    /// Samples of a resampled sound (SDL_mixer does not own them).
    std::vector<std::int16_t> samples;
  };
  Mix_Chunk* Chunk(int sound) const;
  bool ValidChannel(int channel) const { return channel >= 0 && channel < reserved_; }

  WarnFn warn_ = nullptr;
  int reserved_ = 0;
  bool suspended_ = false;
  /// The channels SetSuspended(true) paused, which SetSuspended(false) resumes.
  std::vector<int> held_;
  std::vector<Sound> sounds_;
  std::vector<bool> panned_ = std::vector<bool>(kMaxChannels, false);
  /// Last volume given to each channel (SDL_mixer keeps it across plays), 0..128.
  std::vector<int> volumes_ = std::vector<int>(kMaxChannels, 128);
};

/// The module's factory, `AudioDevice* (std::string* error, SdlMixerDevice::WarnFn warn)`.
inline constexpr const char* kOpenSdlMixerSymbol = "prankpose_open_sdl_mixer";
inline constexpr const char* kSdlMixerPluginName = "prankpose_audio_sdl_mixer.so";

}  // namespace engine
