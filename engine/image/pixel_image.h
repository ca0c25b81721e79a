#pragma once
// The one CPU image type: RGBA8 pixels, rows bottom-first like screen pixels and textures. Decoded
// files, screenshots and reference images are all PixelImages; image_codec.h reads and writes them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  ///< width * height * 4 bytes, row 0 at the bottom

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  const uint8_t* Pixel(int x, int y) const { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
};

struct ImageDiff {
  bool sizeMatches = false;
  int maxChannelDelta = 0;     ///< largest difference of any channel, 0..255
  double meanChannelDelta = 0;  ///< mean absolute difference over all channels, 0..255
  /// Pixels whose largest channel difference exceeds the tolerance given to CompareImages.
  int64_t pixelsOverTolerance = 0;
};

/// Differences of two images of the same size; a size mismatch gives sizeMatches false only.
ImageDiff CompareImages(const PixelImage& a, const PixelImage& b, int perPixelTolerance);

}  // namespace engine
