/*
 * Flips a top-row-first pixel list into a PixelImage and hands it to the engine's PNG encoder.
 */
#include "png_writer.h"

#include <string>

#include "engine/image/image_codec.h"

namespace engine::test {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& topRowFirst) {
  PixelImage image{width, height, std::vector<uint8_t>(topRowFirst.size() * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Reverses the rows: with height 3, y = 0 reads source row 2. The list must hold width *
      // height pixels.
      const Color32 c = topRowFirst[size_t(height - 1 - y) * size_t(width) + size_t(x)];
      uint8_t* px = image.rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
      px[0] = c.r;
      px[1] = c.g;
      px[2] = c.b;
      px[3] = c.a;
    }
  engine::Result<std::vector<uint8_t>> png = engine::EncodePng(image);
  // A failed encode comes back as an empty vector, without its error text.
  return png.HasError() ? std::vector<uint8_t>{} : std::move(png).Get();
}

}  // namespace engine::test
