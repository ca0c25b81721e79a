#include "engine/ui/detail/font_face.h"

// Static so that another module's copy of stb_truetype can never clash with ours at link time.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine::detail {

struct FontFace::Impl {
  std::vector<uint8_t> bytes;  ///< stbtt keeps pointers into these
  stbtt_fontinfo info{};
};

FontFace::FontFace() : impl_(std::make_unique<Impl>()) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Create(std::vector<uint8_t> bytes) {
  if (bytes.size() < 12) return nullptr;
  std::unique_ptr<FontFace> face(new FontFace());
  face->impl_->bytes = std::move(bytes);
  const unsigned char* data = face->impl_->bytes.data();
  int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || static_cast<size_t>(offset) >= face->impl_->bytes.size()) return nullptr;
  if (!stbtt_InitFont(&face->impl_->info, data, offset)) return nullptr;
  // A font without glyph outlines or metrics tables cannot be laid out.
  if (face->impl_->info.numGlyphs <= 0 || face->impl_->info.hhea == 0 || face->impl_->info.hmtx == 0) return nullptr;
  return face;
}

int FontFace::GlyphIndex(char32_t c) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c)); }

float FontFace::ScaleForSize(float pixelsPerEm) const { return stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelsPerEm); }

int FontFace::AdvanceUnits(int glyph) const {
  int advance = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &lsb);
  return advance;
}

int FontFace::KerningUnits(int left, int right) const { return stbtt_GetGlyphKernAdvance(&impl_->info, left, right); }

void FontFace::VerticalUnits(int& ascent, int& descent, int& lineGap) const {
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
}

GlyphBox FontFace::Box(int glyph, float scale) const {
  GlyphBox b;
  stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &b.x0, &b.y0, &b.x1, &b.y1);
  return b;
}

std::vector<uint8_t> FontFace::Rasterise(int glyph, float scale, int w, int h) const {
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  if (w > 0 && h > 0) stbtt_MakeGlyphBitmap(&impl_->info, out.data(), w, h, w, scale, scale, glyph);
  return out;
}

}  // namespace engine::detail
