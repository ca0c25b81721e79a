#pragma once
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws a copy of the graphic's mesh behind it, moved by the distance and tinted.
class Shadow : public MeshModifier {
 public:
  Color EffectColor() const { return effectColor_; }
  void SetEffectColor(Color c);
  /// Canvas units, default (1, -1): right and down.
  Vector2 EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d);
  /// Multiply the shadow's alpha by the graphic's vertex alpha; default on.
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool on);

  void ModifyMesh(UIMesh& mesh) override;

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
