#pragma once
// PNG and JPEG bytes to RGBA pixels, for runtime textures (downloaded pictures, cached images).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0;   ///< pixels
  int height = 0;  ///< pixels
  /// width * height * 4 bytes, R G B A, rows in the order of `bottomRowFirst`.
  std::vector<std::uint8_t> rgba;
  /// Why decoding failed; empty on success.
  std::string error;

  bool Ok() const { return error.empty(); }
};

struct ImageDecodeDef {
  /// Rows from the bottom up, as textures with a lower-left origin expect; default false: top first.
  bool bottomRowFirst = false;
  /// Largest width or height accepted, in pixels; default 8192 (a bigger one is refused unread).
  int maxDimension = 8192;
};

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes, const ImageDecodeDef& def = {});

}  // namespace engine
