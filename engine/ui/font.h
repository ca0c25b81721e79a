#pragma once
// A TrueType font with a glyph atlas that grows on demand. Sizes are pixels per em; every metric
// is in pixels at the asked size, relative to the pen on the baseline, y up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/vector2.h"
#include "engine/ui/texture.h"

namespace engine {

namespace detail {
class FontFace;
}

class Font;
/// Fonts are shared assets; their glyph atlas is a cache that fills as text asks for glyphs.
using FontPtr = std::shared_ptr<const Font>;

/// Placement of one glyph, as layout needs it (no atlas involved).
struct GlyphMetrics {
  float advance = 0.0f;  ///< pixels the pen moves
  float minX = 0.0f;     ///< ink box, pixels from the pen
  float maxX = 0.0f;
  float minY = 0.0f;     ///< ink box, pixels from the baseline (negative below)
  float maxY = 0.0f;
  bool missing = false;  ///< the font lacks the character; the missing glyph stands in
};

/// A glyph placed in the font texture.
struct CharacterInfo {
  char32_t index = 0;  ///< the character asked for
  int size = 0;        ///< pixels per em
  float advance = 0.0f;
  float minX = 0.0f;
  float maxX = 0.0f;
  float minY = 0.0f;
  float maxY = 0.0f;
  Vector2 uvBottomLeft;
  Vector2 uvBottomRight;
  Vector2 uvTopLeft;
  Vector2 uvTopRight;
};

class Font {
 public:
  /// The font, or an error that names `name` (or the file) and the cause.
  static Result<FontPtr> FromBytes(std::vector<uint8_t> bytes, std::string name);
  static Result<FontPtr> LoadFile(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  bool HasCharacter(char32_t c) const;
  GlyphMetrics Metrics(char32_t c, float size) const;
  /// Pen adjustment between a pair, in pixels (negative pulls closer).
  float Kerning(char32_t left, char32_t right, float size) const;
  float Ascent(float size) const;
  /// Negative: the lowest descender below the baseline.
  float Descent(float size) const;
  /// Baseline to baseline distance the font recommends.
  float LineHeight(float size) const;

  /// Rasterises every character of `utf8` at `size` that is not yet in the texture.
  void RequestCharactersInTexture(std::string_view utf8, int size) const;
  void RequestCharacters(std::u32string_view chars, int size) const;
  /// False (with `out` untouched) when the character has not been placed at that size.
  bool GetCharacterInfo(char32_t c, int size, CharacterInfo& out) const;

  TexturePtr AtlasTexture() const { return texture_; }
  /// Called after the texture grew and every glyph moved: texts must rebuild their quads.
  int AddTextureRebuiltListener(std::function<void()> fn) const;
  void RemoveTextureRebuiltListener(int id) const;

 private:
  struct Placed {
    GlyphMetrics metrics;
    int x = 0, y = 0, w = 0, h = 0;  ///< atlas rect, pixels, origin lower-left
    std::vector<uint8_t> coverage;   ///< w*h, top row first, kept to repack on growth
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    int nextX = 0;
  };
  Font(std::unique_ptr<detail::FontFace> face, std::string name);
  static uint64_t Key(int glyph, int size) { return (uint64_t(uint32_t(glyph)) << 16) | uint32_t(size & 0xFFFF); }
  bool Allocate(int w, int h, int& x, int& y) const;
  void Grow() const;
  void Blit(const Placed& p) const;

  std::unique_ptr<detail::FontFace> face_;
  std::string name_;
  // The atlas is a cache behind a const font: filling it changes no metric.
  std::shared_ptr<Texture> texture_;
  mutable std::unordered_map<uint64_t, Placed> glyphs_;
  mutable std::vector<Shelf> shelves_;
  mutable std::vector<std::pair<int, std::function<void()>>> listeners_;
  mutable int nextListener_ = 1;
};

}  // namespace engine
