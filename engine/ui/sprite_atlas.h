#pragma once
// Named sprites packed in one texture, described by a JSON sidecar next to the PNG:
//   {"texture": "ui.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "Button", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t]}]}
// Rects are pixels with the origin at the image's lower-left corner; pivot, border and pixelsPerUnit
// may be left out.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"
#include "engine/ui/sprite.h"

namespace engine {

class DataValue;
class SpriteAtlas;
using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

class SpriteAtlas {
 public:
  /// Reads the sidecar and the texture it names, which must lie in the sidecar's folder or below.
  /// The error names the file, the place in it and what was expected; nothing is half-loaded.
  static Result<SpriteAtlasPtr> LoadFile(const std::string& jsonPath);
  /// The sidecar's text with its texture already decoded; `name` appears in errors.
  static Result<SpriteAtlasPtr> FromJson(std::string_view json, TexturePtr texture, const std::string& name);

  const std::string& Name() const { return name_; }
  const TexturePtr& AtlasTexture() const { return texture_; }
  /// Null (with a warning naming the atlas) for a name it does not hold.
  SpritePtr GetSprite(std::string_view name) const;
  bool Contains(std::string_view name) const { return index_.count(std::string(name)) != 0; }
  /// In file order.
  const std::vector<SpritePtr>& Sprites() const { return sprites_; }
  int SpriteCount() const { return static_cast<int>(sprites_.size()); }

 private:
  static Result<SpriteAtlasPtr> FromData(const DataValue& root, TexturePtr texture, const std::string& name);

  std::string name_;
  TexturePtr texture_;
  std::vector<SpritePtr> sprites_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
