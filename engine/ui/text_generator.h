#pragma once
// Lays out UTF-8 text in a rect: line breaks, alignment, overflow, best fit; emits glyph quads.
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  const Font* font = nullptr;                                    ///< required
  int fontSize = 14;                                             ///< canvas units per em, default 14
  float lineSpacing = 1.0f;                                      ///< multiple of the font's line height, default 1
  TextAnchor alignment = TextAnchor::UpperLeft;                  ///< default upper-left
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;  ///< default wrap at the rect's width
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;    ///< default drop lines below the rect
  bool bestFit = false;                                          ///< shrink or grow the size to fit, default off
  /// Keep fontSize while the text fits the rect; else an Overflow label shrinks on its own lines
  /// down to minSize (the floor), then, like a Wrap label from the start, wraps between words at
  /// the largest size from fontSize down to the floor that fits, and goes below the floor only
  /// when nothing else fits (a word is broken inside only when it is wider than the rect even at
  /// size 1). Ignored with bestFit; default off.
  bool shrinkToFit = false;
  int minSize = 10;                                              ///< best-fit bounds, canvas units, default 10..40
  int maxSize = 40;
  Color32 color{0, 0, 0, 255};                                   ///< default black
  Rect extents;                                                  ///< canvas units, the rect to fill
  float pixelsPerUnit = 1.0f;                                    ///< canvas scale: glyphs are rasterised this much larger, default 1
};

struct TextLine {
  int firstChar = 0;     ///< index into the decoded characters
  int charCount = 0;     ///< characters of the line, the break's space or newline excluded
  float width = 0.0f;    ///< canvas units, pen advance of the line
  float baseline = 0.0f; ///< canvas units, y of the baseline
};

struct TextLayout {
  int fontSizeUsed = 0;       ///< canvas units per em after best fit or shrink to fit
  bool wrapped = false;       ///< lines were broken to the rect's width
  bool belowFloor = false;    ///< shrink to fit went under minSize: the text is too long for its rect
  std::vector<TextLine> lines;  ///< every line, also those truncated away
  int visibleLines = 0;       ///< lines shown after vertical truncation
  int quadCount = 0;          ///< glyph quads written (whitespace makes none)
  float preferredWidth = 0.0f;  ///< widest line, canvas units
  float preferredHeight = 0.0f; ///< height of all lines, canvas units
};

/// Appends one quad per visible glyph to `mesh` (upper-left, upper-right, lower-right, lower-left)
/// and returns where everything went. With no font it writes nothing and warns.
TextLayout GenerateText(std::string_view utf8, const TextSettings& settings, UIMesh& mesh);

}  // namespace engine
