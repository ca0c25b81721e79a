/*
 * Indexes the sprites of one atlas by name when the manager wakes and answers static lookups from
 * that index. Awake must have run with an atlas set before a lookup can succeed; until then each
 * one warns and returns null. The preview and thumbnail calls only build a name and go through
 * GetSprite.
 */
#include "framework/world/sprite_atlas_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/core/single_instance.h"

namespace framework {
namespace {

std::string TwoDigits(int number) { return fmt::format("{:02d}", number); }

// Cuts the marker and searches on from the same place, so "07(Clone)(Clone)" becomes "07".
std::string WithoutClone(std::string name) {
  constexpr std::string_view kClone = "(Clone)";
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) name.erase(at, kClone.size());
  return name;
}

}  // namespace

SpriteAtlasManager* SpriteAtlasManager::Instance() { return LiveInstance(instance_); }

void SpriteAtlasManager::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  if (!spriteAtlas) return;
  sprites = spriteAtlas->Sprites();
  // Sprites whose names match once the marker is cut share one entry, and the last one stays.
  for (const engine::SpritePtr& sprite : sprites) spriteList[WithoutClone(sprite->name)] = sprite;
}

engine::SpritePtr SpriteAtlasManager::GetSprite(std::string_view name) {
  SpriteAtlasManager* manager = Instance();
  if (!manager) {
    engine::Log::Warn("SpriteAtlasManager.GetSprite('{}'): no SpriteAtlasManager has woken", name);
    return nullptr;
  }
  auto found = manager->spriteList.find(std::string(name));
  if (found == manager->spriteList.end()) {
    engine::Log::Warn("SpriteAtlasManager: the atlas has no sprite named '{}'", name);
    return nullptr;
  }
  return found->second;
}

engine::SpritePtr SpriteAtlasManager::GetCharacterPreview(int id) { return GetSprite(TwoDigits(id)); }

engine::SpritePtr SpriteAtlasManager::GetStageThumbnail(int stageNum) {
  // The pattern is parsed only at run time, so a malformed stageNameFormat would fail here and not
  // in the build.
  return GetSprite(fmt::format(fmt::runtime(stageNameFormat), TwoDigits(stageNum)));
}

}  // namespace framework
