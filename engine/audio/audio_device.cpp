/*
 * Chooses the audio output at build time, WebAudio under Emscripten and the SDL_mixer plugin
 * elsewhere, and opens it at run time. If opening fails, the reason is logged and a Null device is
 * returned, so callers get a device object either way.
 */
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
#if defined(__EMSCRIPTEN__)
  Result<std::unique_ptr<WebAudioDevice>> device = WebAudioDevice::Open();
#else
  const SdlMixerDevice::WarnFn warn = [](const std::string& message) { Log::Warn("{}", message); };
  Result<std::unique_ptr<AudioDevice>> device =
      MakeFromPlugin<AudioDevice>(kSdlMixerPluginName, PRANKPOSE_AUDIO_PLUGIN, kOpenSdlMixerSymbol, warn);
#endif
  if (!device.HasError()) return std::move(device).Get();
  Log::Warn("no audio output ({}); sounds are silent", device.GetError());
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
