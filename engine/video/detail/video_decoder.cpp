#include "engine/video/detail/video_decoder.h"

#include "engine/core/plugin_module.h"

namespace engine::detail {

std::unique_ptr<VideoDecoder> CreateVideoDecoder(std::string* error) {
  return MakeFromPlugin<VideoDecoder>(kVideoDecoderPluginName, PRANKPOSE_VIDEO_PLUGIN, kCreateVideoDecoderSymbol, error);
}

}  // namespace engine::detail
