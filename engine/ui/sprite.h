#pragma once
// A region of a texture drawn by images; sliced images keep its border unscaled.
#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/ui/texture.h"

namespace engine {

struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect rect;                      ///< pixels in the texture, origin lower-left
  Vector2 pivot{0.5f, 0.5f};      ///< fraction of the rect, default centre
  Vector4 border;                 ///< pixels kept unscaled: x left, y bottom, z right, w top; default none
  float pixelsPerUnit = 100.0f;   ///< pixels per world unit, default 100

  /// The rect in texture coordinates (0..1); the zero rect without a texture.
  Rect UvRect() const {
    if (!texture) return {};
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
  }
  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
