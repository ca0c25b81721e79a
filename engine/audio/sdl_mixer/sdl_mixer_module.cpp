// The entry of the plug-in module prankpose_audio_sdl_mixer.so.
#include "engine/audio/sdl_mixer/sdl_mixer_device.h"
#include "engine/core/plugin_module.h"

// Opens the device and returns it as a bare pointer; C linkage keeps the name equal to
// kOpenSdlMixerSymbol for lookup.
extern "C" __attribute__((visibility("default"))) engine::AudioDevice* prankpose_open_sdl_mixer(
    std::string* error, engine::SdlMixerDevice::WarnFn warn) {
  return engine::HandOverFromPlugin(engine::SdlMixerDevice::Open(warn), error);
}
