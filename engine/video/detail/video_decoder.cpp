/*
 * Makes decoders through the plug-in's C factory, so callers need no link to FFmpeg.
 */
#include "engine/video/detail/video_decoder.h"

#include "engine/core/plugin_module.h"

namespace engine::detail {

Result<std::unique_ptr<VideoDecoder>> CreateVideoDecoder() {
  return MakeFromPlugin<VideoDecoder>(kVideoDecoderPluginName, PRANKPOSE_VIDEO_PLUGIN, kCreateVideoDecoderSymbol);
}

}  // namespace engine::detail
