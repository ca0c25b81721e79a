#include "engine/ui/texture.h"

#include <atomic>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"

// Static so that another module's copy of stb_image can never clash with ours at link time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {
constexpr int kMaxTextureSide = 8192;

uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), id_(NextTextureId()) {
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

TextureResult Texture::Decode(const std::vector<uint8_t>& bytes, std::string_view nameForErrors) {
  if (bytes.empty()) return {nullptr, fmt::format("{}: empty image data", nameForErrors)};
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return {nullptr, fmt::format("{}: image too large", nameForErrors)};
  int w = 0, h = 0, channels = 0;
  // Checked before decoding, so a hostile header cannot make us allocate gigabytes.
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) &&
      (w > kMaxTextureSide || h > kMaxTextureSide))
    return {nullptr, fmt::format("{}: image of {}x{} pixels is larger than {} on a side", nameForErrors, w, h,
                                 kMaxTextureSide)};
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) return {nullptr, fmt::format("{}: not a readable image ({})", nameForErrors, stbi_failure_reason())};
  auto tex = std::make_shared<Texture>(w, h);
  // stb gives the top row first; ours starts at the bottom.
  for (int y = 0; y < h; ++y) {
    const stbi_uc* row = data + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
    for (int x = 0; x < w; ++x)
      tex->pixels_[static_cast<size_t>(y) * w + x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
  }
  stbi_image_free(data);
  return {tex, {}};
}

TextureResult Texture::LoadFile(const std::string& path) {
  FileResult<std::vector<uint8_t>> bytes = Files::ReadBytes(path);
  if (!bytes.Ok()) return {nullptr, bytes.message};
  return Decode(bytes.value, path);
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::Warn("Texture::GetPixel({}, {}) outside {}x{}", x, y, width_, height_);
    return {};
  }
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
  if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Warn("Texture::Reset with {}x{} and {} pixels: size and pixel count disagree", width, height, pixels.size());
    return;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  ++version_;
}

}  // namespace engine
