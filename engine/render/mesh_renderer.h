#pragma once
// Draws its object's MeshFilter mesh with a material made from these settings.
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/ui/texture.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  /// Base colour (sRGB), default white.
  Color color = Color::White();
  /// Multiplied with the colour; none by default.
  TexturePtr texture;
  /// Texture repeats per uv unit, default 1x1.
  Vector2 uvScale{1.0f, 1.0f};
  Shading shading = Shading::Lit;
  BlendMode blend = BlendMode::Opaque;
  /// 0..1, default 0.35.
  float smoothness = 0.35f;
  bool castShadows = true;
  bool receiveShadows = true;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
