#pragma once
// PNG and JPEG bytes to PixelImages and back. Image bytes are untrusted (a picture from the web, a
// damaged asset): libpng and libjpeg-turbo check what they read, the size is checked before any
// pixel memory is taken, and every failure is an error value, never a crash or a throw.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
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
/// is the cause alone ("not a PNG or JPEG image"); callers name the source. A picture refused
/// for its size alone (a side or the pixel count over the limits: the file may be whole, but
/// asking again gives the same picture) fails as FailureKind::TooLarge.
Result<PixelImage> DecodeImage(std::span<const std::uint8_t> bytes, const ImageDecodeDef& def = {});
/// Reads a PNG or JPEG file (regular files only, under the asset cap); the error names the file.
Result<PixelImage> ReadImageFile(const std::filesystem::path& path, const ImageDecodeDef& def = {});

/// PNG bytes of `image`; an error when the image is not a valid RGBA image.
Result<std::vector<std::uint8_t>> EncodePng(const PixelImage& image);
/// Writes `image` as a PNG file, atomically (readers never see half a file); the error names the file.
Result<void> WritePng(const PixelImage& image, const std::filesystem::path& path);

}  // namespace engine
