/*
 * Turns asset paths into files under one root folder and keeps what was loaded, so a second
 * request for the same path returns the same object. Typed assets go through the loader registered
 * for their type, while templates have their own cache and are built by SceneLoader, which may
 * come back into LoadTemplate for the templates they name. Only successes are cached, so a failed
 * path is tried afresh on the next request.
 */
#include "engine/core/assets.h"

#include <algorithm>

#include "engine/core/quoted.h"
#include "engine/core/scene_loader.h"
#include "engine/core/template.h"

namespace engine {

std::string LoadError::ToString() const {
  // File names and pointers come from data and the command line: a newline must not split the line.
  std::string out = Escaped(file, 4096);
  if (!path.empty()) out += ": " + Escaped(path, 400);
  return out + ": " + message;
}

Assets& Assets::Instance() {
  static Assets assets;  // process-wide: loaders and the cache of frozen assets serve every run
  return assets;
}

void Assets::SetRoot(std::filesystem::path root) {
  // Each run names its folder: the cache outlives runs over the same one.
  if (root == root_) return;
  root_ = std::move(root);
  Clear();
}

std::filesystem::path Assets::Resolve(std::string_view assetPath, std::string& error) const {
  std::filesystem::path p{std::string(assetPath)};
  if (assetPath.empty() || p.is_absolute()) {
    error = "asset path " + Quoted(assetPath) + " must be relative to the assets folder";
    return {};
  }
  // Whole path parts are compared: "a/../b" is refused although it stays inside the root, while
  // "a..b" is an ordinary name.
  for (const auto& part : p)
    if (part == "..") {
      error = "asset path " + Quoted(assetPath) + " may not leave the assets folder";
      return {};
    }
  return root_ / p;
}

std::shared_ptr<const void> Assets::Load(std::type_index type, std::string_view assetPath, std::string& error) {
  // The type is part of the key, so one path can be cached separately for two asset types.
  auto key = std::make_pair(type, std::string(assetPath));
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    error = "no loader is registered for the asset type of " + Quoted(assetPath);
    return nullptr;
  }
  std::filesystem::path file = Resolve(assetPath, error);
  if (file.empty()) return nullptr;
  auto asset = loader->second(file, error);
  if (!asset) {
    if (error.empty()) error = "could not load " + Quoted(assetPath);
    return nullptr;
  }
  cache_[key] = asset;
  return asset;
}

Template* Assets::LoadTemplate(std::string_view assetPath, LoadError& error) {
  std::string key(assetPath);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
  // A template enters templates_ only once it is built, so a cycle would recurse without end if
  // not caught here. If A names B and B names A, loading_ holds A, B and the message reads "A -> B
  // -> A".
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
    std::string chain;
    for (const std::string& l : loading_) chain += Escaped(l) + " -> ";
    error = {key, "", "template cycle: " + chain + Escaped(key)};
    return nullptr;
  }
  std::string resolveError;
  std::filesystem::path file = Resolve(assetPath, resolveError);
  if (file.empty()) {
    error = {key, "", resolveError};
    return nullptr;
  }
  auto t = std::make_unique<Template>(key);
  loading_.push_back(key);
  bool ok = SceneLoader::BuildTemplate(file, key, *t, error);
  // Popped before the result is tested, so a failed build leaves no stale entry to be mistaken for
  // a cycle later.
  loading_.pop_back();
  if (!ok) return nullptr;
  // The map keeps ownership; the returned pointer is good until Clear, which a change of root also
  // calls.
  Template* raw = t.get();
  templates_[key] = std::move(t);
  return raw;
}

void Assets::Clear() {
  cache_.clear();
  templates_.clear();
}

}  // namespace engine
