/*
 * Stores RGBA pixel buffers as PNG files, loads them back and measures how far two buffers differ.
 * Rows in memory run bottom-first while PNG rows run top-first, so the writer and the reader each
 * reverse the row order and a round trip restores it. File failures come back as text that starts
 * with the path.
 */
#include "engine/render/pixel_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

// Static linkage keeps stb's symbols private to this file, whatever other modules compile of it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePng(const PixelImage& image, const std::string& path, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = fmt::format("{}: {}", path, why);
    return false;
  };
  // The factors are widened to size_t before they are multiplied, so a large image does not
  // overflow int. The row copies below rely on this exact byte count.
  if (image.IsEmpty() || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    return fail(fmt::format("image {}x{} with {} bytes is not a valid RGBA image", image.width, image.height,
                            image.rgba.size()));
  // PNG rows run top-first.
  const size_t stride = size_t(image.width) * 4;
  std::vector<uint8_t> flipped(image.rgba.size());
  for (int y = 0; y < image.height; ++y)
    std::memcpy(flipped.data() + size_t(image.height - 1 - y) * stride, image.rgba.data() + size_t(y) * stride, stride);
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, flipped.data(), static_cast<int>(stride)))
    return fail("cannot write PNG");
  return true;
}

ImageResult ReadPng(const std::string& path) {
  ImageResult r;
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb deliver RGBA whatever the file holds; channels only reports the file's
  // own count, so the buffer size must not depend on it.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    r.error = fmt::format("{}: cannot read PNG ({})", path, stbi_failure_reason());
    return r;
  }
  r.image.width = w;
  r.image.height = h;
  r.image.rgba.resize(size_t(w) * size_t(h) * 4);
  const size_t stride = size_t(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(r.image.rgba.data() + size_t(h - 1 - y) * stride, data + size_t(y) * stride, stride);
  stbi_image_free(data);
  return r;
}

ImageDiff CompareImages(const PixelImage& a, const PixelImage& b, int perPixelTolerance) {
  ImageDiff d;
  d.sizeMatches = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
  // This leaves the deltas at their defaults, so read sizeMatches first. Stopping on empty images
  // also keeps the mean from dividing by zero.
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
    // A pixel counts once, by its worst channel: deltas 3, 0, 9, 0 with tolerance 8 add one here
    // and 12 to the sum.
    if (worst > perPixelTolerance) ++d.pixelsOverTolerance;
  }
  d.meanChannelDelta = double(sum) / double(a.rgba.size());
  return d;
}

}  // namespace engine
