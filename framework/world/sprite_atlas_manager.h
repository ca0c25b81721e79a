#pragma once
// Hands out the sprites of one atlas by name, with the naming shortcuts for character previews
// ("07") and stage thumbnails ("Stage_03").
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"

namespace framework {

class SpriteAtlasManager final : public engine::Component {
 public:
  static constexpr std::string_view stageNameFormat = "Stage_{0}";

  // [scene data]
  engine::SpriteAtlasPtr spriteAtlas;  ///< the atlas to index (an atlas file); default none
  engine::SpriteAtlasPtr flagAtlas;    ///< a second atlas; nothing reads it; default none

  // [run-time state]
  std::vector<engine::SpritePtr> sprites;                     ///< every sprite of `spriteAtlas`
  std::unordered_map<std::string, engine::SpritePtr> spriteList;  ///< by name, "(Clone)" removed

  /// The live manager, or null.
  static SpriteAtlasManager* Instance();
  /// The sprite of that name; null with a warning when the atlas has none (or no manager woke).
  static engine::SpritePtr GetSprite(std::string_view name);
  /// The sprite named `id` written with at least two digits ("05").
  static engine::SpritePtr GetCharacterPreview(int id);
  /// The sprite named "Stage_" + `stageNum` written as for previews ("Stage_03").
  static engine::SpritePtr GetStageThumbnail(int stageNum);

  void Awake() override;

 private:
  static inline engine::RunStatic<engine::Ref<SpriteAtlasManager>> instance_;
};

}  // namespace framework
