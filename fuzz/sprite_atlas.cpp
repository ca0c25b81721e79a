// A sprite atlas sidecar from any bytes, over a small texture: an atlas whose sprites lie inside
// the texture, or an error naming the place.
#include <cstdint>
#include <memory>

#include "engine/ui/sprite_atlas.h"
#include "engine/ui/texture.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::TexturePtr texture = std::make_shared<engine::Texture>(64, 32);
  const engine::Result<engine::SpriteAtlasPtr> r =
      engine::SpriteAtlas::FromJson(fuzz::Text(data, size), texture, "fuzz.json");
  if (r.HasError()) return 0;
  const engine::SpriteAtlasPtr& atlas = r.Get();
  if (!atlas) __builtin_trap();
  for (const engine::SpritePtr& sprite : atlas->Sprites()) {
    const engine::Rect& rect = sprite->rect;
    // Every sprite the atlas accepts lies inside its texture.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.x + rect.width <= 64 &&
          rect.y + rect.height <= 32))
      __builtin_trap();
    if (atlas->GetSprite(sprite->name) == nullptr) __builtin_trap();
  }
  return 0;
}
