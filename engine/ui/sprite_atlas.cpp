/*
 * Builds a sprite atlas from a JSON description and its texture. LoadFile parses the file, checks
 * the texture path and loads the texture; FromJson starts from text and a ready texture; both end
 * in FromData, which checks every entry. The first error drops the atlas being built, so callers
 * get a complete one or none. Sprites share the one texture and are found by name through an index
 * into the sprite list.
 */
#include "engine/ui/sprite_atlas.h"

#include <filesystem>

#include "engine/core/data_document.h"
#include "engine/core/data_reader.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"

namespace engine {

namespace {

// Only a plain relative path below the sidecar's folder may name the texture.
bool SafeRelativePath(const std::string& p) {
  if (p.empty()) return false;
  const std::filesystem::path path(p);
  // The root checks also catch paths that is_absolute() lets through on Windows, such as "/x.png"
  // or "C:x.png".
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Compares whole components: "a/../b.png" is refused though it stays inside the folder, while
  // "a..b.png" passes.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace

Result<SpriteAtlasPtr> SpriteAtlas::FromJson(std::string_view text, TexturePtr texture, const std::string& name) {
  DataDocument doc;
  if (const Result<void> parsed = doc.Parse(text); parsed.HasError()) return parsed.ErrorIn(Escaped(name, 4096));
  return FromData(doc.Root(), std::move(texture), name);
}

Result<SpriteAtlasPtr> SpriteAtlas::FromData(const DataValue& root, TexturePtr texture, const std::string& name) {
  DataReader r;
  // Reads the error text when called, so r.Fail or a failed read must come first. Failing paths
  // leave their keys pushed on the reader, while successful ones pop them to keep the place right
  // for the next value.
  auto fail = [&]() -> Result<SpriteAtlasPtr> { return Fail("{}: {}", Escaped(name, 4096), r.ErrorText()); };
  if (!root.IsObject()) return r.Fail("a JSON object", root), fail();
  if (!texture) return Fail("{}: no texture", Escaped(name, 4096));
  float ppu = 100.0f;
  if (DataValue v = root.Find("pixelsPerUnit"); !v.IsMissing()) {
    r.PushKey("pixelsPerUnit");
    // Written as !(ppu > 0) so that NaN is refused as well.
    if (!r.ReadFloat(v, ppu) || !(ppu > 0.0f)) return r.Fail("a positive number", v), fail();
    r.Pop();
  }
  const DataValue list = root.Find("sprites");
  r.PushKey("sprites");
  if (!list.IsArray()) return r.Fail("an array", list), fail();
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = name;
  atlas->texture_ = texture;
  for (size_t i = 0; i < list.Size(); ++i) {
    const DataValue s = list.At(i);
    r.PushIndex(i);
    if (!s.IsObject()) return r.Fail("an object", s), fail();
    Sprite sprite;
    r.PushKey("name");
    if (!r.ReadString(s.Find("name"), sprite.name) || sprite.name.empty())
      return r.Fail("a non-empty string", s.Find("name")), fail();
    r.Pop();
    r.PushKey("rect");
    // Fills four floats starting at rect.x, so Rect must keep x, y, width and height together in
    // this order; pivot and border rely on the same layout.
    if (!r.ReadFloats(s.Find("rect"), &sprite.rect.x, 4, 4, "[x, y, width, height]")) return fail();
    sprite.texture = texture;
    sprite.pixelsPerUnit = ppu;
    // The negated test also refuses NaN. In a 256 pixel wide texture, x 200 with width 56 just
    // fits and width 57 fails.
    if (!(sprite.rect.width > 0 && sprite.rect.height > 0 && sprite.rect.x >= 0 && sprite.rect.y >= 0 &&
          sprite.rect.XMax() <= texture->Width() && sprite.rect.YMax() <= texture->Height()))
      return r.Fail(fmt::format("a rect of positive size inside the {}x{} texture", texture->Width(), texture->Height()),
                    s.Find("rect")),
             fail();
    r.Pop();
    if (DataValue pivot = s.Find("pivot"); !pivot.IsMissing()) {
      r.PushKey("pivot");
      if (!r.ReadFloats(pivot, &sprite.pivot.x, 2, 2, "[x, y]")) return fail();
      r.Pop();
    }
    if (DataValue border = s.Find("border"); !border.IsMissing()) {
      r.PushKey("border");
      if (!r.ReadFloats(border, &sprite.border.x, 4, 4, "[left, bottom, right, top]")) return fail();
      // Opposite borders may meet but not overlap: on a rect 20 wide, left 12 with right 8 passes
      // and right 9 fails.
      if (sprite.border.x < 0 || sprite.border.y < 0 || sprite.border.z < 0 || sprite.border.w < 0 ||
          sprite.border.x + sprite.border.z > sprite.rect.width || sprite.border.y + sprite.border.w > sprite.rect.height)
        return r.Fail("non-negative borders that fit inside the rect", border), fail();
      r.Pop();
    }
    // Tested before emplace, which would silently keep the earlier entry and leave this sprite out
    // of reach by name.
    if (atlas->index_.count(sprite.name)) {
      r.PushKey("name");
      return r.Fail("a name not used by an earlier sprite", s.Find("name")), fail();
    }
    // The size before push_back is the slot this sprite is about to take. The name must be copied
    // here, before the sprite is moved away.
    atlas->index_.emplace(sprite.name, atlas->sprites_.size());
    atlas->sprites_.push_back(std::make_shared<const Sprite>(std::move(sprite)));
    r.Pop();
  }
  return SpriteAtlasPtr(std::move(atlas));
}

Result<SpriteAtlasPtr> SpriteAtlas::LoadFile(const std::string& jsonPath) {
  const std::string shown = Escaped(jsonPath, 4096);
  DataDocument doc;
  if (const Result<void> loaded = doc.Load(jsonPath); loaded.HasError()) return loaded.ErrorIn(shown);
  const DataValue texture = doc.Root().Find("texture");
  if (!texture.IsString() || !SafeRelativePath(texture.AsString()))
    return Fail("{}: /texture: expected a relative file name inside the atlas folder", shown);
  // "ui/atlas.json" naming "main.png" gives "ui/main.png", whatever the working directory is.
  const auto texPath = std::filesystem::path(jsonPath).parent_path() / texture.AsString();
  Result<TexturePtr> tex = Texture::LoadFile(texPath.string());
  if (tex.HasError()) return tex.ErrorIn(shown + ": /texture");
  return FromData(doc.Root(), std::move(tex).Get(), jsonPath);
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
