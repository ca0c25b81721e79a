#pragma once
// CPU-side RGBA8 image the UI samples from; the renderer uploads it and re-uploads when Version()
// changes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/color.h"

namespace engine {

class Texture;
/// Textures are shared assets; only their owner (a font's atlas) changes pixels.
using TexturePtr = std::shared_ptr<const Texture>;

/// How large a decoded picture may be.
struct TextureDecodeDef {
  /// Largest width or height, in pixels; default 8192.
  int maxSide = 8192;
  /// Largest width x height; default 0: any within maxSide.
  std::int64_t maxPixels = 0;
};

class Texture {
 public:
  /// A texture of the given size filled with `fill`; sizes below 1 become 1.
  Texture(int width, int height, Color32 fill = Color32(255, 255, 255, 255));

  /// Decodes PNG or JPEG bytes (engine/image) within `limits`, which are checked from the header
  /// before any pixel memory is taken; `nameForErrors` goes into the message. A picture over the
  /// limits fails as FailureKind::TooLarge (asking for the same picture again gets the same). Any thread.
  static Result<TexturePtr> Decode(const std::vector<uint8_t>& bytes, std::string_view nameForErrors,
                                   const TextureDecodeDef& limits = {});
  /// The error names the file.
  static Result<TexturePtr> LoadFile(const std::string& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Unique per texture for the process; renderers key their GPU copies by it.
  uint64_t Id() const { return id_; }
  /// Grows by one on every pixel change, so an uploaded copy knows it is stale.
  uint64_t Version() const { return version_; }

  /// Row 0 is the bottom row (screen convention): pixel (x, y) is at Pixels()[y * Width() + x].
  const std::vector<Color32>& Pixels() const { return pixels_; }
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  /// Replaces size and contents at once (font atlas growth).
  void Reset(int width, int height, std::vector<Color32> pixels);
  /// Marks a change made through MutablePixels().
  void Touch() { ++version_; }
  std::vector<Color32>& MutablePixels() { return pixels_; }

 private:
  int width_ = 1;
  int height_ = 1;
  uint64_t id_ = 0;
  uint64_t version_ = 1;
  std::vector<Color32> pixels_;
};

}  // namespace engine
