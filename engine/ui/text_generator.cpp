#include "engine/ui/text_generator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/detail/utf8.h"
#include "engine/ui/font.h"

namespace engine {

namespace {

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsWhitespace(char32_t c) { return IsBreakSpace(c) || c == U'\n' || c == U'\r' || c == 0xA0; }

struct BrokenLines {
  std::vector<TextLine> lines;
  bool wrapped = false;    // a line was broken to the width
  bool splitWord = false;  // a word wider than the width was broken inside
};

// Line breaking at one pixel size; widths are pixels.
BrokenLines BreakLines(const std::u32string& chars, const Font& font, float px, bool wrap, float maxWidth) {
  BrokenLines out;
  std::vector<TextLine>& lines = out.lines;
  TextLine line;
  float pen = 0.0f;
  int lastSpace = -1;        // index of the last break space on this line
  float widthAtSpace = 0.0f; // line width before that space
  char32_t prev = 0;
  const int n = static_cast<int>(chars.size());
  for (int i = 0; i < n; ++i) {
    const char32_t c = chars[i];
    if (c == U'\r') continue;
    if (c == U'\n') {
      line.charCount = i - line.firstChar;
      line.width = pen;
      lines.push_back(line);
      line = TextLine{.firstChar = i + 1};
      pen = 0.0f;
      lastSpace = -1;
      prev = 0;
      continue;
    }
    const float kern = prev ? font.Kerning(prev, c, px) : 0.0f;
    const float advance = font.Metrics(c, px).advance;
    if (wrap && !IsBreakSpace(c) && pen + kern + advance > maxWidth + 1e-3f && i > line.firstChar) {
      out.wrapped = true;
      if (lastSpace >= line.firstChar) {
        line.charCount = lastSpace - line.firstChar;
        line.width = widthAtSpace;
        lines.push_back(line);
        const int restart = lastSpace + 1;
        line = TextLine{.firstChar = restart};
        // Re-measure the word carried to the new line.
        pen = 0.0f;
        prev = 0;
        for (int k = restart; k < i; ++k) {
          pen += (prev ? font.Kerning(prev, chars[k], px) : 0.0f) + font.Metrics(chars[k], px).advance;
          prev = chars[k];
        }
      } else {
        out.splitWord = true;
        line.charCount = i - line.firstChar;
        line.width = pen;
        lines.push_back(line);
        line = TextLine{.firstChar = i};
        pen = 0.0f;
        prev = 0;
      }
      lastSpace = -1;
      const float k2 = prev ? font.Kerning(prev, c, px) : 0.0f;
      pen += k2 + advance;
      prev = c;
      continue;
    }
    if (IsBreakSpace(c)) {
      lastSpace = i;
      widthAtSpace = pen;
    }
    pen += kern + advance;
    prev = c;
  }
  line.charCount = n - line.firstChar;
  if (line.charCount > 0 && chars[n - 1] == U'\r') --line.charCount;
  line.width = pen;
  lines.push_back(line);
  return out;
}

struct Fit {
  BrokenLines broken;
  int visible = 0;
  float blockHeight = 0.0f;  // pixels, ascent of the first line to descent of the last shown
  bool fitsAll = false;
};

// How far a line's ink reaches out of its pen width, on both ends together.
float InkOverhang(const std::u32string& chars, const TextLine& line, const Font& font, float px) {
  if (line.charCount <= 0) return 0.0f;
  const GlyphMetrics first = font.Metrics(chars[static_cast<size_t>(line.firstChar)], px);
  const GlyphMetrics last = font.Metrics(chars[static_cast<size_t>(line.firstChar + line.charCount - 1)], px);
  // A rasterised glyph's box is whole pixels, up to one wider on each side than its outline's.
  constexpr float kRasterSlack = 2.0f;
  return std::max(0.0f, -first.minX) + std::max(0.0f, last.maxX - last.advance) + kRasterSlack;
}

// The lines at `px`, wrapped to the rect's width or not, and the block they make; with `judge`,
// also whether all of it fits the rect (the sizing of best fit and shrink to fit; laying out the
// chosen size needs no verdict).
Fit Measure(const std::u32string& chars, const TextSettings& s, float px, bool wrap, bool judge) {
  const Font& font = *s.font;
  const float width = s.extents.width * s.pixelsPerUnit;
  const float height = s.extents.height * s.pixelsPerUnit;
  Fit f;
  f.broken = BreakLines(chars, font, px, wrap, width);
  const std::vector<TextLine>& lines = f.broken.lines;
  const float ascent = font.Ascent(px), descent = font.Descent(px);
  const float step = font.LineHeight(px) * s.lineSpacing;
  const int total = static_cast<int>(lines.size());
  f.visible = total;
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    f.visible = 0;
    while (f.visible < total && ascent - descent + f.visible * step <= height + 1e-3f) ++f.visible;
  }
  f.blockHeight = f.visible > 0 ? ascent - descent + (f.visible - 1) * step : 0.0f;
  if (!judge || f.visible != total || ascent - descent + (total - 1) * step > height + 1e-3f) return f;
  // By ink, not pen: a glyph that reaches past its advance (an italic end, a wide first letter)
  // would stick out of a line that fits by advance alone.
  float widestInk = 0.0f;
  for (const TextLine& l : lines) widestInk = std::max(widestInk, l.width + InkOverhang(chars, l, font, px));
  f.fitsAll = widestInk <= width + 1e-3f;
  return f;
}

// Whether the text fits at `size` (canvas units), with or without wrapping; wrapped only between
// words ("EINSTELL/UNGEN" does not count as fitting).
bool FitsAt(const std::u32string& chars, const TextSettings& s, int size, bool wrap) {
  const Fit f = Measure(chars, s, std::round(static_cast<float>(size) * s.pixelsPerUnit), wrap, true);
  return f.fitsAll && !f.broken.splitWord;
}

// The largest size in [lo, hi] at which it fits, or none; fitting only gets easier as the size falls.
std::optional<int> LargestFit(const std::u32string& chars, const TextSettings& s, int lo, int hi, bool wrap) {
  if (lo > hi) return std::nullopt;
  // Most texts fit as designed: one measure for them.
  if (FitsAt(chars, s, hi, wrap)) return hi;
  std::optional<int> best;
  --hi;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (FitsAt(chars, s, mid, wrap)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

// A label laid out on its own lines (not wrapping) keeps them at the design size, then at the
// largest size down to the floor; then, like a wrapping label from the start, it wraps between
// words from the design size down to the floor; below the floor only as the last resort. So a
// button's word shrinks before it breaks, and a paragraph keeps its size on more lines.
void ShrinkToFit(const std::u32string& chars, const TextSettings& s, int& size, bool& wrap, bool& belowFloor) {
  const int design = std::max(1, s.fontSize);
  const int floor = std::clamp(s.minSize, 1, design);
  if (s.horizontalOverflow == HorizontalWrapMode::Overflow)
    if (std::optional<int> fits = LargestFit(chars, s, floor, design, false)) {
      size = *fits;
      wrap = false;
      return;
    }
  wrap = true;
  if (std::optional<int> fits = LargestFit(chars, s, floor, design, true)) {
    size = *fits;
    return;
  }
  belowFloor = true;
  size = LargestFit(chars, s, 1, floor - 1, true).value_or(1);
}

}  // namespace

TextLayout GenerateText(std::string_view utf8, const TextSettings& s, UIMesh& mesh) {
  TextLayout out;
  if (!s.font) {
    Log::Warn("GenerateText without a font: set the text's font");
    return out;
  }
  if (s.pixelsPerUnit <= 0.0f || !std::isfinite(s.pixelsPerUnit)) {
    Log::Warn("GenerateText with pixelsPerUnit {}: the canvas scale must be positive", s.pixelsPerUnit);
    return out;
  }
  const std::u32string chars = detail::DecodeUtf8(utf8);
  const float ppu = s.pixelsPerUnit;

  int size = std::max(1, s.fontSize);
  bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  Fit fit;
  if (s.shrinkToFit && !s.bestFit) {
    ShrinkToFit(chars, s, size, wrap, out.belowFloor);
  } else if (s.bestFit) {
    int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(1, std::max(s.minSize, s.maxSize));
    // The largest size whose text fits; the smallest when none does.
    size = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (Measure(chars, s, std::round(mid * ppu), wrap, true).fitsAll) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  const int px = std::max(1, static_cast<int>(std::round(size * ppu)));
  fit = Measure(chars, s, static_cast<float>(px), wrap, false);
  out.fontSizeUsed = size;
  out.wrapped = fit.broken.wrapped;

  const Font& font = *s.font;
  const float ascent = font.Ascent(static_cast<float>(px));
  const float step = font.LineHeight(static_cast<float>(px)) * s.lineSpacing;
  const float inv = 1.0f / ppu;
  const Rect& r = s.extents;

  // Every glyph first, so that one growth of the atlas cannot leave earlier UVs stale.
  std::u32string shown;
  for (int li = 0; li < fit.visible; ++li)
    shown.append(chars, static_cast<size_t>(fit.broken.lines[li].firstChar), static_cast<size_t>(fit.broken.lines[li].charCount));
  font.RequestCharacters(shown, px);

  const int hAlign = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int vAlign = static_cast<int>(s.alignment) / 3;  // 0 upper, 1 middle, 2 lower
  const float blockH = fit.blockHeight * inv;
  float top = r.YMax();
  if (vAlign == 1) top = r.YMax() - (r.height - blockH) * 0.5f;
  else if (vAlign == 2) top = r.YMin() + blockH;

  const Color32 color = s.color;
  for (int li = 0; li < static_cast<int>(fit.broken.lines.size()); ++li) {
    TextLine& line = fit.broken.lines[li];
    line.width *= inv;
    line.baseline = top - (ascent + li * step) * inv;
    out.preferredWidth = std::max(out.preferredWidth, line.width);
    if (li >= fit.visible) continue;
    float x = r.XMin();
    if (hAlign == 1) x = r.XMin() + (r.width - line.width) * 0.5f;
    else if (hAlign == 2) x = r.XMax() - line.width;
    float pen = 0.0f;  // pixels
    char32_t prev = 0;
    for (int ci = line.firstChar; ci < line.firstChar + line.charCount; ++ci) {
      const char32_t c = chars[ci];
      if (c == U'\r') continue;
      if (prev) pen += font.Kerning(prev, c, static_cast<float>(px));
      prev = c;
      CharacterInfo info;
      if (!font.GetCharacterInfo(c, px, info)) continue;  // atlas full: already warned
      if (!IsWhitespace(c) && info.maxX > info.minX) {
        const float x0 = x + (pen + info.minX) * inv, x1 = x + (pen + info.maxX) * inv;
        const float y0 = line.baseline + info.minY * inv, y1 = line.baseline + info.maxY * inv;
        mesh.AddQuad({UIVertex{{x0, y1, 0}, info.uvTopLeft, color}, UIVertex{{x1, y1, 0}, info.uvTopRight, color},
                      UIVertex{{x1, y0, 0}, info.uvBottomRight, color}, UIVertex{{x0, y0, 0}, info.uvBottomLeft, color}});
        ++out.quadCount;
      }
      pen += info.advance;
    }
  }
  const float fullStep = step * inv;
  const float lineBox = (ascent - font.Descent(static_cast<float>(px))) * inv;
  out.preferredHeight = fit.broken.lines.empty() ? 0.0f : lineBox + (static_cast<float>(fit.broken.lines.size()) - 1) * fullStep;
  out.visibleLines = fit.visible;
  out.lines = std::move(fit.broken.lines);
  return out;
}

}  // namespace engine
