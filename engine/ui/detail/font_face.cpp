#include "engine/ui/detail/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {
// Glyphs wider or taller than this many pixels are not drawn. A damaged outline can claim a box
// of tens of thousands of pixels a side, whose bitmap would take gigabytes and overflow the
// rasteriser's int offsets; a real glyph at the largest size (1024 pixels per em) is smaller.
constexpr int kMaxGlyphSide = 2048;
}  // namespace

// A font file is untrusted bytes (a damaged download, a scene naming the wrong file): FreeType
// checks every table it reads, where a lighter parser trusts offsets and reads out of bounds.
struct FontFace::Impl {
  std::vector<uint8_t> bytes;  ///< FreeType reads from these for as long as the face lives
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  /// The glyph's outline in font units, unhinted, in face->glyph; false when it cannot be loaded.
  bool LoadOutline(int glyph) const {
    if (glyph < 0 || glyph >= face->num_glyphs) return false;
    return FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ==
               0 &&
           face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  }
};

FontFace::FontFace() : impl_(std::make_unique<Impl>()) {}
FontFace::~FontFace() = default;

Result<std::unique_ptr<FontFace>> FontFace::Create(std::vector<uint8_t> bytes) {
  std::unique_ptr<FontFace> face(new FontFace());
  Impl& impl = *face->impl_;
  impl.bytes = std::move(bytes);
  if (FT_Init_FreeType(&impl.library) != 0) return Failure{"the font library could not start"};
  if (impl.bytes.empty() || impl.bytes.size() > static_cast<size_t>(std::numeric_limits<FT_Long>::max()) ||
      FT_New_Memory_Face(impl.library, impl.bytes.data(), static_cast<FT_Long>(impl.bytes.size()), 0, &impl.face) != 0)
    return Failure{"not a font file (or a damaged one)"};
  const FT_Face f = impl.face;
  // Bitmap-only faces and faces without a character map or metrics cannot be laid out at any size.
  if (!FT_IS_SCALABLE(f) || f->num_glyphs <= 0 || f->units_per_EM == 0 || !f->charmap)
    return Failure{"not a scalable font with a character map"};
  return face;
}

int FontFace::GlyphIndex(char32_t c) const {
  return static_cast<int>(FT_Get_Char_Index(impl_->face, static_cast<FT_ULong>(c)));
}

float FontFace::ScaleForSize(float pixelsPerEm) const { return pixelsPerEm / impl_->face->units_per_EM; }

int FontFace::AdvanceUnits(int glyph) const {
  FT_Fixed advance = 0;
  if (glyph < 0 || glyph >= impl_->face->num_glyphs ||
      FT_Get_Advance(impl_->face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &advance) != 0)
    return 0;
  return static_cast<int>(advance);
}

int FontFace::KerningUnits(int left, int right) const {
  if (!FT_HAS_KERNING(impl_->face) || left <= 0 || right <= 0) return 0;
  FT_Vector kern{};
  if (FT_Get_Kerning(impl_->face, static_cast<FT_UInt>(left), static_cast<FT_UInt>(right), FT_KERNING_UNSCALED,
                     &kern) != 0)
    return 0;
  return static_cast<int>(kern.x);
}

void FontFace::VerticalUnits(int& ascent, int& descent, int& lineGap) const {
  const FT_Face f = impl_->face;
  ascent = f->ascender;
  descent = f->descender;
  lineGap = std::max(0, f->height - (f->ascender - f->descender));
}

GlyphBox FontFace::Box(int glyph, float scale) const {
  GlyphBox b;
  if (!impl_->LoadOutline(glyph)) return b;
  FT_BBox box{};
  FT_Outline_Get_CBox(&impl_->face->glyph->outline, &box);
  if (box.xMin >= box.xMax || box.yMin >= box.yMax) return b;
  // Whole pixels around the scaled outline, y down; a hostile outline cannot push them past int.
  const auto pixel = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
  b.x0 = pixel(std::floor(box.xMin * scale));
  b.y0 = pixel(std::floor(-box.yMax * scale));
  b.x1 = pixel(std::ceil(box.xMax * scale));
  b.y1 = pixel(std::ceil(-box.yMin * scale));
  if (b.x1 - b.x0 > kMaxGlyphSide || b.y1 - b.y0 > kMaxGlyphSide) return {};
  return b;
}

std::vector<uint8_t> FontFace::Rasterise(int glyph, float scale, int w, int h) const {
  if (w <= 0 || h <= 0 || w > kMaxGlyphSide || h > kMaxGlyphSide) return {};
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  const GlyphBox box = Box(glyph, scale);
  // Only the bitmap of the glyph's own box: the outline is placed by that box.
  if (box.x1 - box.x0 != w || box.y1 - box.y0 != h) return out;
  FT_Outline& outline = impl_->face->glyph->outline;
  // Font units to 26.6 pixels, then the box's top-left corner to the bitmap's.
  const auto fixed = static_cast<FT_Fixed>(std::lround(static_cast<double>(scale) * 64.0 * 65536.0));
  FT_Matrix matrix{fixed, 0, 0, fixed};
  FT_Outline_Transform(&outline, &matrix);
  FT_Outline_Translate(&outline, -static_cast<FT_Pos>(box.x0) * 64, static_cast<FT_Pos>(box.y1) * 64);
  FT_Bitmap target;
  FT_Bitmap_Init(&target);
  target.width = static_cast<unsigned>(w);
  target.rows = static_cast<unsigned>(h);
  target.pitch = w;  // positive: the first row in memory is the top row
  target.buffer = out.data();
  target.num_grays = 256;
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  if (FT_Outline_Get_Bitmap(impl_->library, &outline, &target) != 0) std::fill(out.begin(), out.end(), 0);
  return out;
}

}  // namespace engine::detail
