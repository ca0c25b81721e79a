#include "engine/audio/audio_device.h"

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#if defined(__EMSCRIPTEN__)
#include "engine/audio/webaudio/webaudio_device.h"
#else
#include "engine/audio/sdl_mixer/sdl_mixer_device.h"
#include "engine/core/plugin_module.h"
#endif

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  std::string error;
#if defined(__EMSCRIPTEN__)
  if (std::unique_ptr<AudioDevice> device = WebAudioDevice::Open(error)) return device;
#else
  const SdlMixerDevice::WarnFn warn = [](const std::string& message) { Log::Warn("{}", message); };
  if (std::unique_ptr<AudioDevice> device = MakeFromPlugin<AudioDevice>(
          kSdlMixerPluginName, PRANKPOSE_AUDIO_PLUGIN, kOpenSdlMixerSymbol, &error, &error, warn))
    return device;
#endif
  Log::Warn("no audio output ({}); sounds are silent", error);
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
