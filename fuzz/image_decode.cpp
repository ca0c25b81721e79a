// PNG and JPEG from any bytes, as the UI and the web image cache decode them: an image of the
// size its header states, or an error, within the size cap.
#include <cstdint>
#include <vector>

#include "engine/image/image_codec.h"
#include "engine/ui/texture.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A smaller cap than the game's keeps each run's memory small; the checks are the same.
  const engine::ImageResult r = engine::DecodeImage({data, size}, {.maxDimension = 1024});
  if (r.Ok() != r.error.empty()) __builtin_trap();
  if (r.Ok() && (r.image.width <= 0 || r.image.width > 1024 || r.image.height <= 0 || r.image.height > 1024 ||
                 r.image.rgba.size() != size_t(r.image.width) * size_t(r.image.height) * 4))
    __builtin_trap();
  if (r.Ok() && size < 4096) {
    // A small image that decodes also round-trips through PNG, and decodes as a texture.
    std::string error;
    const std::vector<std::uint8_t> png = engine::EncodePng(r.image, error);
    const engine::ImageResult back = engine::DecodeImage(png, {.maxDimension = 1024});
    if (!back.Ok() || back.image.rgba != r.image.rgba) __builtin_trap();
    if (!engine::Texture::Decode(png, "fuzz.png").texture) __builtin_trap();
  }
  return 0;
}
