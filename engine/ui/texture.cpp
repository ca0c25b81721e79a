/*
 * Builds CPU images from a fill colour, encoded bytes or a file, and edits their pixels. LoadFile
 * reads the bytes and passes them to Decode, which copies the decoded RGBA bytes into a new
 * texture; a failure in either step comes back as the Result's error. SetPixel and Reset raise the
 * version so that holders of an uploaded copy notice, while a refused call leaves pixels and
 * version as they were.
 */
#include "engine/ui/texture.h"

#include <atomic>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/image/image_codec.h"

namespace engine {

namespace {
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};  // process-wide: ids never repeat in the process
  return next++;
}
}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), id_(NextTextureId()) {
  // Sized from the clamped members, not the parameters: a request for 0x5 gives 1x5 and 5 pixels.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

Result<TexturePtr> Texture::Decode(const std::vector<uint8_t>& bytes, std::string_view nameForErrors,
                                   const TextureDecodeDef& limits) {
  const Result<PixelImage> decoded =
      DecodeImage(bytes, {.maxDimension = limits.maxSide, .maxPixels = limits.maxPixels});
  if (decoded.HasError()) return decoded.ErrorIn(Escaped(nameForErrors));
  const PixelImage& image = decoded.Get();
  auto tex = std::make_shared<Texture>(image.width, image.height);
  // Both start at the bottom row.
  for (size_t i = 0; i < tex->pixels_.size(); ++i) {
    const uint8_t* px = image.rgba.data() + i * 4;
    tex->pixels_[i] = Color32(px[0], px[1], px[2], px[3]);
  }
  return TexturePtr(std::move(tex));
}

Result<TexturePtr> Texture::LoadFile(const std::string& path) {
  FileResult<std::vector<uint8_t>> bytes = Files::ReadBytes(path);
  if (!bytes.Ok()) return Failure{bytes.message};
  return Decode(bytes.value, path);
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::Warn("Texture::GetPixel({}, {}) outside {}x{}", x, y, width_, height_);
    return {};
  }
  // Rows lie one after another: in a texture 4 wide, pixel (1, 2) is at index 9.
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::Warn("Texture::SetPixel({}, {}) outside {}x{}", x, y, width_, height_);
    return;
  }
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
  ++version_;
}

void Texture::Reset(int width, int height, std::vector<Color32> pixels) {
  // The sign tests are needed beside the product: -2 x -2 cast to size_t wraps round to 4 and
  // would match 4 pixels.
  if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Warn("Texture::Reset with {}x{} and {} pixels: size and pixel count disagree", width, height, pixels.size());
    return;
  }
  // The id stays the same, so a copy keyed by it must be ready for a new size when the version
  // changes.
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  ++version_;
}

}  // namespace engine
