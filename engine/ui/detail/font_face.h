#pragma once
// Internal to engine/ui (and its tests): the font file reader and rasteriser behind Font.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/result.h"

namespace engine::detail {

struct GlyphBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< pixels, y down, relative to the pen
};

class FontFace {
 public:
  /// The face, or why the bytes are not a usable font.
  static Result<std::unique_ptr<FontFace>> Create(std::vector<uint8_t> bytes);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// 0 (the missing glyph) for characters the font lacks.
  int GlyphIndex(char32_t c) const;
  float ScaleForSize(float pixelsPerEm) const;
  int AdvanceUnits(int glyph) const;
  int KerningUnits(int left, int right) const;
  /// ascent, descent (negative), line gap in font units.
  void VerticalUnits(int& ascent, int& descent, int& lineGap) const;
  GlyphBox Box(int glyph, float scale) const;
  /// Coverage 0..255, w*h bytes, top row first, for the w x h of Box(glyph, scale); nothing for a
  /// glyph too large to draw (Box gives it an empty box).
  std::vector<uint8_t> Rasterise(int glyph, float scale, int w, int h) const;

 private:
  FontFace();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail
