/*
 * Decodes in two passes: the image header gives the size, which is checked against the limit
 * before the pixels are decoded to RGBA. The pixels are then copied into a vector owned by the
 * result, and stb_image's buffer is freed. Failures found on the way return early with an error
 * and no pixels.
 */
#include "engine/platform/image_decoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/platform/detail/stb_image_api.h"

namespace engine {

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes, const ImageDecodeDef& def) {
  DecodedImage out;
  if (bytes.empty()) {
    out.error = "no image data";
    return out;
  }
  // The decoder takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    out.error = "image data larger than 2 GiB";
    return out;
  }
  int w = 0, h = 0, channels = 0;
  const int len = static_cast<int>(bytes.size());
  if (!detail::StbImageInfo(bytes.data(), len, &w, &h, &channels)) {
    out.error = fmt::format("not a PNG or JPEG image ({})", detail::StbImageFailureReason());
    return out;
  }
  if (w <= 0 || h <= 0 || w > def.maxDimension || h > def.maxDimension) {
    out.error = fmt::format("image of {}x{} pixels exceeds the limit of {}", w, h, def.maxDimension);
    return out;
  }
  unsigned char* pixels = detail::StbImageLoadRgba(bytes.data(), len, &w, &h);
  if (!pixels) {
    out.error = fmt::format("broken image data ({})", detail::StbImageFailureReason());
    return out;
  }
  out.width = w;
  out.height = h;
  const size_t row = static_cast<size_t>(w) * 4;
  out.rgba.resize(row * static_cast<size_t>(h));
  if (def.bottomRowFirst) {
    // Row y comes from source row h - 1 - y: with three rows, 0 takes 2, 1 takes 1 and 2 takes 0.
    for (int y = 0; y < h; ++y)
      std::memcpy(out.rgba.data() + row * static_cast<size_t>(y), pixels + row * static_cast<size_t>(h - 1 - y), row);
  } else {
    std::memcpy(out.rgba.data(), pixels, out.rgba.size());
  }
  detail::StbImageFree(pixels);
  return out;
}

}  // namespace engine
