#pragma once
// PNG and JPEG bytes to PixelImages and back. Image bytes are untrusted (a picture from the web, a
// damaged asset): libpng and libjpeg-turbo check what they read, the size is checked before any
// pixel memory is taken, and every failure is an error value, never a crash or a throw.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/image/pixel_image.h"

namespace engine {

struct ImageDecodeDef {
  /// Largest width or height accepted, in pixels; default 8192 (a bigger one is refused unread).
  int maxDimension = 8192;
  /// Largest width x height accepted; default 0: any within maxDimension. Checked from the header
  /// too, before any pixel memory is taken.
  std::int64_t maxPixels = 0;
};

/// Decodes PNG or JPEG (told apart by their first bytes) into RGBA, rows bottom-first. The error
/// is the cause alone ("not a PNG or JPEG image"); callers name the source.
ImageResult DecodeImage(std::span<const std::uint8_t> bytes, const ImageDecodeDef& def = {});
/// Reads a PNG or JPEG file (regular files only, under the asset cap); the error names the file.
ImageResult ReadImageFile(const std::filesystem::path& path, const ImageDecodeDef& def = {});

/// PNG bytes of `image`; empty, with `error`, when the image is not a valid RGBA image.
std::vector<std::uint8_t> EncodePng(const PixelImage& image, std::string& error);
/// Writes `image` as a PNG file, atomically (readers never see half a file).
bool WritePng(const PixelImage& image, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
