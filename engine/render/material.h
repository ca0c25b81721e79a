#pragma once
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/render_types.h"

namespace engine {

enum class Shading {
  Lit,    ///< directional light, sky/ground ambient, soft shadow
  Unlit,  ///< colour times texture, as is
};

enum class BlendMode {
  Opaque,       ///< writes depth; drawn front to back
  Transparent,  ///< alpha blended, no depth write; drawn back to front
  Additive,     ///< adds light (glows); no depth write; drawn back to front
};

struct MaterialDef {
  /// Base colour (sRGB, alpha used when blended), default white.
  Color color = Color::White();
  /// Multiplied with the colour; null draws the colour alone.
  TextureId texture{};
  /// Texture repeats per mesh uv unit, default 1x1.
  Vector2 uvScale{1.0f, 1.0f};
  Shading shading = Shading::Lit;
  BlendMode blend = BlendMode::Opaque;
  /// 0..1, default 0.35: 0 is chalk, 1 a tight glossy highlight.
  float smoothness = 0.35f;
  /// Whether the light's shadow darkens this surface, default true.
  bool receiveShadows = true;
};

enum class TextureFormat {
  Rgba8,  ///< 4 bytes per pixel
  R8,     ///< 1 byte per pixel, sampled as white with that alpha (glyph atlases, masks)
};

struct TextureDef {
  int width = 0;   ///< pixels
  int height = 0;  ///< pixels
  TextureFormat format = TextureFormat::Rgba8;
  /// width * height * bytes-per-pixel bytes, rows bottom-first; empty makes a texture to fill later.
  const uint8_t* pixels = nullptr;
  size_t byteCount = 0;
  /// Bilinear filtering, default on; off for pixel art.
  bool linear = true;
  /// Mipmaps for minified textures, default off.
  bool mipmaps = false;
  /// Repeat outside 0..1, default clamp.
  bool repeat = false;
};

inline int BytesPerPixel(TextureFormat f) { return f == TextureFormat::R8 ? 1 : 4; }

}  // namespace engine
