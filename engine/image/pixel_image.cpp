/*
 * Measures how far two RGBA8 images differ, walking both buffers a pixel at a time.
 */
#include "engine/image/pixel_image.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

ImageDiff CompareImages(const PixelImage& a, const PixelImage& b, int perPixelTolerance) {
  ImageDiff d;
  d.sizeMatches = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
  if (!d.sizeMatches || a.rgba.empty()) return d;
  uint64_t sum = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c) {
      int delta = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
      worst = std::max(worst, delta);
      sum += uint64_t(delta);
    }
    d.maxChannelDelta = std::max(d.maxChannelDelta, worst);
    // Pixels (10, 10, 10, 255) and (12, 10, 7, 255) have a worst difference of 3, which counts at
    // tolerance 2 but not at 3.
    if (worst > perPixelTolerance) ++d.pixelsOverTolerance;
  }
  d.meanChannelDelta = double(sum) / double(a.rgba.size());
  return d;
}

}  // namespace engine
