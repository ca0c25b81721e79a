#include "engine/audio/audio_device.h"

#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_mixer/sdl_mixer_device.h"
#include "engine/core/log.h"
#include "engine/core/plugin_module.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  std::string error;
  const SdlMixerDevice::WarnFn warn = [](const std::string& message) { Log::Warn("{}", message); };
  if (std::unique_ptr<AudioDevice> device = MakeFromPlugin<AudioDevice>(
          kSdlMixerPluginName, PRANKPOSE_AUDIO_PLUGIN, kOpenSdlMixerSymbol, &error, &error, warn))
    return device;
  Log::Warn("no audio output ({}); sounds are silent", error);
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
