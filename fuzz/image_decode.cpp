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
  const engine::Result<engine::PixelImage> r = engine::DecodeImage({data, size}, {.maxDimension = 1024});
  if (r.HasError()) {
    if (r.GetError().empty()) __builtin_trap();
    return 0;
  }
  const engine::PixelImage& image = r.Get();
  if (image.width <= 0 || image.width > 1024 || image.height <= 0 || image.height > 1024 ||
      image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  if (size < 4096) {
    // A small image that decodes also round-trips through PNG, and decodes as a texture.
    const engine::Result<std::vector<std::uint8_t>> png = engine::EncodePng(image);
    if (png.HasError()) __builtin_trap();
    const engine::Result<engine::PixelImage> back = engine::DecodeImage(png.Get(), {.maxDimension = 1024});
    if (back.HasError() || back.Get().rgba != image.rgba) __builtin_trap();
    if (engine::Texture::Decode(png.Get(), "fuzz.png").HasError()) __builtin_trap();
  }
  return 0;
}
