#include "engine/ui/sprite_atlas.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

bool NumberArray(const nlohmann::json& j, size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (const auto& e : j)
    if (!e.is_number()) return false;
  return true;
}

// Only a plain relative path below the sidecar's folder may name the texture.
bool SafeRelativePath(const std::string& p) {
  if (p.empty()) return false;
  const std::filesystem::path path(p);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace

SpriteAtlasResult SpriteAtlas::FromJson(std::string_view text, TexturePtr texture, const std::string& name) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  auto fail = [&](const std::string& where, const std::string& what) {
    return SpriteAtlasResult{nullptr, fmt::format("{}: {}: expected {}", name, where, what)};
  };
  if (j.is_discarded() || !j.is_object()) return fail("/", "a JSON object");
  if (!texture) return {nullptr, fmt::format("{}: no texture", name)};
  float ppu = 100.0f;
  if (j.contains("pixelsPerUnit")) {
    if (!j["pixelsPerUnit"].is_number() || j["pixelsPerUnit"].get<float>() <= 0.0f)
      return fail("/pixelsPerUnit", "a positive number");
    ppu = j["pixelsPerUnit"].get<float>();
  }
  if (!j.contains("sprites") || !j["sprites"].is_array()) return fail("/sprites", "an array");
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = name;
  atlas->texture_ = texture;
  const auto& list = j["sprites"];
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& s = list[i];
    const std::string at = fmt::format("/sprites/{}", i);
    if (!s.is_object()) return fail(at, "an object");
    if (!s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
      return fail(at + "/name", "a non-empty string");
    if (!s.contains("rect") || !NumberArray(s["rect"], 4)) return fail(at + "/rect", "[x, y, width, height]");
    Sprite sprite;
    sprite.name = s["name"].get<std::string>();
    sprite.texture = texture;
    sprite.pixelsPerUnit = ppu;
    const auto& r = s["rect"];
    sprite.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0 || sprite.rect.x < 0 || sprite.rect.y < 0 ||
        sprite.rect.XMax() > texture->Width() || sprite.rect.YMax() > texture->Height())
      return fail(at + "/rect", fmt::format("a rect of positive size inside the {}x{} texture", texture->Width(),
                                            texture->Height()));
    if (s.contains("pivot")) {
      if (!NumberArray(s["pivot"], 2)) return fail(at + "/pivot", "[x, y]");
      sprite.pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
    }
    if (s.contains("border")) {
      const auto& b = s["border"];
      if (!NumberArray(b, 4)) return fail(at + "/border", "[left, bottom, right, top]");
      sprite.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
      if (sprite.border.x < 0 || sprite.border.y < 0 || sprite.border.z < 0 || sprite.border.w < 0 ||
          sprite.border.x + sprite.border.z > sprite.rect.width || sprite.border.y + sprite.border.w > sprite.rect.height)
        return fail(at + "/border", "non-negative borders that fit inside the rect");
    }
    if (atlas->index_.count(sprite.name)) return fail(at + "/name", "a name not used by an earlier sprite");
    atlas->index_.emplace(sprite.name, atlas->sprites_.size());
    atlas->sprites_.push_back(std::make_shared<const Sprite>(std::move(sprite)));
  }
  return {atlas, {}};
}

SpriteAtlasResult SpriteAtlas::LoadFile(const std::string& jsonPath) {
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) return {nullptr, fmt::format("{}: cannot open sprite atlas file", jsonPath)};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return {nullptr, fmt::format("{}: /: expected a JSON object", jsonPath)};
  if (!j.contains("texture") || !j["texture"].is_string() || !SafeRelativePath(j["texture"].get<std::string>()))
    return {nullptr, fmt::format("{}: /texture: expected a relative file name inside the atlas folder", jsonPath)};
  const auto texPath = std::filesystem::path(jsonPath).parent_path() / j["texture"].get<std::string>();
  TextureResult tex = Texture::LoadFile(texPath.string());
  if (!tex.texture) return {nullptr, fmt::format("{}: /texture: {}", jsonPath, tex.error)};
  return FromJson(text, tex.texture, jsonPath);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = index_.find(std::string(name));
  if (it == index_.end()) {
    Log::Warn("SpriteAtlas '{}' has no sprite named '{}'", name_, name);
    return nullptr;
  }
  return sprites_[it->second];
}

}  // namespace engine
