#pragma once
#include "engine/ui/graphic.h"

namespace engine {

/// Draws a whole texture, or the part of it given by the UV rect (video frames, downloaded pictures).
class RawImage : public Graphic {
 public:
  TexturePtr GetTexture() const { return texture_; }
  void SetTexture(TexturePtr texture) { SetMeshSetting(texture_, std::move(texture)); }
  /// Texture coordinates shown, default the whole texture (0, 0, 1, 1).
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { SetMeshSetting(uvRect_, uv); }
  TexturePtr MainTexture() const override { return texture_; }

 protected:
  void OnPopulateMesh(UIMesh& mesh) override;

 private:
  TexturePtr texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
