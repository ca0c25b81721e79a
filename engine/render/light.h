#pragma once
// The scene's directional light: it shines along its transform's +Z. The first enabled one lights
// the frame; with none, the renderer's default light does.
#include "engine/core/component.h"
#include "engine/render/render_view.h"

namespace engine {

class Light final : public Component {
 public:
  /// Default warm white.
  Color color = Color::FromBytes(255, 246, 230);
  /// Default 1.
  float intensity = 1.0f;
  bool shadows = true;
  /// 0..1, default 0.55.
  float shadowStrength = 0.55f;
  Color skyAmbient = Color::FromBytes(178, 196, 224);
  Color groundAmbient = Color::FromBytes(150, 132, 120);

  /// The light in the form the render server takes.
  DirectionalLight ToDirectionalLight() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
