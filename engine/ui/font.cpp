/*
 * Measures glyphs through a FontFace and packs their rasterised pixels into one texture. Metric
 * calls read only the face, so text can be measured without placing a glyph. Drawing needs two
 * steps in order: RequestCharacters rasterises a glyph, finds it a place and copies its pixels,
 * then GetCharacterInfo looks that place up. When no shelf has room, Grow enlarges the texture and
 * packs the placed glyphs again, so texture coordinates read earlier go stale and the rebuilt
 * listeners are told.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/ui/detail/font_face.h"
#include "engine/ui/detail/utf8.h"

namespace engine {

namespace {
constexpr int kStartAtlasSize = 256;
constexpr int kMaxAtlasSize = 4096;
constexpr int kPadding = 1;  // pixels between glyphs so bilinear sampling never bleeds
// Sizes up to this limit also fit the 16 bits that Key keeps for the size, so no two accepted
// sizes share a key.
constexpr int kMaxFontSize = 1024;
}  // namespace

Font::Font(std::unique_ptr<detail::FontFace> face, std::string name)
    : face_(std::move(face)), name_(std::move(name)),
      texture_(std::make_shared<Texture>(kStartAtlasSize, kStartAtlasSize, Color32(255, 255, 255, 0))) {
  shelves_.reserve(32);
}

Font::~Font() = default;

Result<FontPtr> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
  Result<std::unique_ptr<detail::FontFace>> face = detail::FontFace::Create(std::move(bytes));
  if (face.HasError()) return face.ErrorIn(Escaped(name));
  return FontPtr(new Font(std::move(face).Get(), std::move(name)));
}

Result<FontPtr> Font::LoadFile(const std::string& path) {
  FileResult<std::vector<uint8_t>> bytes = Files::ReadBytes(path);
  if (!bytes.Ok()) return Failure{bytes.message};
  return FromBytes(std::move(bytes.value), path);
}

bool Font::HasCharacter(char32_t c) const { return face_->GlyphIndex(c) != 0; }

GlyphMetrics Font::Metrics(char32_t c, float size) const {
  const int glyph = face_->GlyphIndex(c);
  const float scale = face_->ScaleForSize(size);
  const detail::GlyphBox box = face_->Box(glyph, scale);
  GlyphMetrics m;
  m.advance = face_->AdvanceUnits(glyph) * scale;
  m.minX = static_cast<float>(box.x0);
  m.maxX = static_cast<float>(box.x1);
  // The face's box has y growing downwards, so the edges swap and change sign: y0 = -12 and y1 = 3
  // give minY = -3 and maxY = 12.
  m.minY = static_cast<float>(-box.y1);
  m.maxY = static_cast<float>(-box.y0);
  m.missing = glyph == 0;
  return m;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return face_->KerningUnits(face_->GlyphIndex(left), face_->GlyphIndex(right)) * face_->ScaleForSize(size);
}

float Font::Ascent(float size) const {
  int a, d, g;
  face_->VerticalUnits(a, d, g);
  return a * face_->ScaleForSize(size);
}

float Font::Descent(float size) const {
  int a, d, g;
  face_->VerticalUnits(a, d, g);
  return d * face_->ScaleForSize(size);
}

float Font::LineHeight(float size) const {
  int a, d, g;
  face_->VerticalUnits(a, d, g);
  // Descent is negative, so subtracting it adds its depth: 800, -200 and 90 units make 1090 before
  // scaling.
  return (a - d + g) * face_->ScaleForSize(size);
}

void Font::RequestCharactersInTexture(std::string_view utf8, int size) const {
  RequestCharacters(detail::DecodeUtf8(utf8), size);
}

void Font::RequestCharacters(std::u32string_view chars, int size) const {
  if (size <= 0 || size > kMaxFontSize) {
    Log::Warn("Font '{}': RequestCharacters at size {} (expected 1..{} pixels per em)", name_, size, kMaxFontSize);
    return;
  }
  const float scale = face_->ScaleForSize(static_cast<float>(size));
  for (char32_t c : chars) {
    const int glyph = face_->GlyphIndex(c);
    // Keyed by glyph, not character: characters that share a glyph, including those the font lacks
    // (glyph 0), are rasterised once per size.
    const uint64_t key = Key(glyph, size);
    if (glyphs_.count(key)) continue;
    Placed p;
    p.metrics = Metrics(c, static_cast<float>(size));
    const detail::GlyphBox box = face_->Box(glyph, scale);
    p.w = box.x1 - box.x0;
    p.h = box.y1 - box.y0;
    if (p.w > 0 && p.h > 0) {
      p.coverage = face_->Rasterise(glyph, scale, p.w, p.h);
      // Grows and retries until the glyph fits or both sides are at the limit. In the latter case
      // it is stored with an empty rect, so its metrics still answer and later requests neither
      // retry nor warn.
      while (!Allocate(p.w, p.h, p.x, p.y)) {
        if (texture_->Width() >= kMaxAtlasSize && texture_->Height() >= kMaxAtlasSize) {
          Log::Warn("Font '{}': glyph atlas full at {}x{}; character U+{:04X} at size {} is left out", name_,
                    kMaxAtlasSize, kMaxAtlasSize, static_cast<uint32_t>(c), size);
          p.coverage.clear();
          p.w = p.h = 0;
          break;
        }
        Grow();
      }
      if (p.w > 0) Blit(p);
    }
    glyphs_.emplace(key, std::move(p));
  }
}

// Packs glyphs on horizontal shelves: takes the lowest shelf that is tall enough and has width
// left, to waste little height, or opens a new one above the last. A 10x12 glyph takes 11x13 with
// padding, and an 8x10 glyph can later join its shelf. On failure nothing changes, so the caller
// can grow and retry.
bool Font::Allocate(int w, int h, int& x, int& y) const {
  const int W = texture_->Width();
  const int H = texture_->Height();
  const int pw = w + kPadding, ph = h + kPadding;
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.height >= ph && s.nextX + pw <= W && (!best || s.height < best->height)) best = &s;
  if (!best) {
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + ph > H || pw > W) return false;
    shelves_.push_back({top, ph, 0});
    best = &shelves_.back();
  }
  x = best->nextX;
  y = best->y;
  best->nextX += pw;
  return true;
}

void Font::Blit(const Placed& p) const {
  auto& px = texture_->MutablePixels();
  const int W = texture_->Width();
  for (int row = 0; row < p.h; ++row) {
    const int ty = p.y + (p.h - 1 - row);  // coverage is top row first; the texture starts at the bottom
    for (int col = 0; col < p.w; ++col)
      px[static_cast<size_t>(ty) * W + p.x + col] = Color32(255, 255, 255, p.coverage[static_cast<size_t>(row) * p.w + col]);
  }
  texture_->Touch();
}

void Font::Grow() const {
  int W = texture_->Width(), H = texture_->Height();
  // Doubles the shorter side, width first on a tie: 256x256, 512x256, 512x512.
  if (W <= H) W *= 2; else H *= 2;
  texture_->Reset(W, H, std::vector<Color32>(static_cast<size_t>(W) * H, Color32(255, 255, 255, 0)));
  shelves_.clear();
  // Tallest first packs shelves tightly.
  std::vector<Placed*> order;
  // Blank glyphs hold no atlas space. The pointers stay valid because nothing is added to the map
  // while they are in use.
  for (auto& [key, p] : glyphs_)
    if (p.w > 0) order.push_back(&p);
  std::sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) { return a->h > b->h; });
  for (Placed* p : order) {
    // The grown texture holds at least twice the area of what fitted before, so this cannot fail.
    [[maybe_unused]] bool ok = Allocate(p->w, p->h, p->x, p->y);
    assert(ok);
    Blit(*p);
  }
  // A copy, so that a listener may remove itself.
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners) fn();
}

bool Font::GetCharacterInfo(char32_t c, int size, CharacterInfo& out) const {
  auto it = glyphs_.find(Key(face_->GlyphIndex(c), size));
  if (it == glyphs_.end()) return false;
  const Placed& p = it->second;
  const float W = static_cast<float>(texture_->Width()), H = static_cast<float>(texture_->Height());
  out.index = c;
  out.size = size;
  out.advance = p.metrics.advance;
  out.minX = p.metrics.minX;
  out.maxX = p.metrics.maxX;
  out.minY = p.metrics.minY;
  out.maxY = p.metrics.maxY;
  // Divides by the current texture size, so the result holds only until the next growth: x = 64
  // and w = 32 in a 256 wide atlas give u from 0.25 to 0.375.
  const float u0 = p.x / W, v0 = p.y / H, u1 = (p.x + p.w) / W, v1 = (p.y + p.h) / H;
  out.uvBottomLeft = {u0, v0};
  out.uvBottomRight = {u1, v0};
  out.uvTopLeft = {u0, v1};
  out.uvTopRight = {u1, v1};
  return true;
}

int Font::AddTextureRebuiltListener(std::function<void()> fn) const {
  if (!fn) {
    Log::Warn("Font '{}': AddTextureRebuiltListener with an empty callback", name_);
    return 0;
  }
  listeners_.emplace_back(nextListener_, std::move(fn));
  // Ids start at 1, so the 0 returned for an empty callback never names a listener.
  return nextListener_++;
}

void Font::RemoveTextureRebuiltListener(int id) const {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
