#pragma once
// Underlines a one-line text label: after the label builds its glyph quads, one more quad is
// added, a bar from the left edge of the first glyph to the right edge of the last one. The bar
// samples the middle of the font's "*" glyph, so it needs no texture or material of its own.
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace engine {
class Text;
}

namespace framework {

class Underline final : public engine::MeshModifier {
 public:
  /// The label on the same object, found when the component is created.
  engine::Ref<engine::Text> text;
  /// Scene data: colour of the bar; default black (0, 0, 0, 1).
  engine::Color UnderlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  /// Scene data: gap between the text's bottom line and the top of the bar, in the label's
  /// canvas units; default 1.
  float LineOffset = 1.0f;
  /// Scene data: height of the bar, canvas units; default 2.
  float LineThickness = 2.0f;

  /// Places "*" in the font's texture again (a rebuilt texture would lack it).
  void OnFontMaterialChanged();
  /// The middle of the "*" glyph in the font texture, or (0, 0) with a warning when the font has
  /// not placed it at the label's size.
  engine::Vector2 GetUnderlineCharUV() const;

  void ModifyMesh(engine::UIMesh& mesh) override;

  /// Finds the label; a label without a font loses this component (warning "Text.font is null").
  void Awake() override;
  void OnDestroy() override;

 private:
  /// Pixels per em at which the label rasterises its glyphs (its size, after best fit, times
  /// the canvas scale), so "*" is placed at the size the bar is drawn with.
  int RasterSize() const;
  void RequestStar() const;
};

}  // namespace framework
