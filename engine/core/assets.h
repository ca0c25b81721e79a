#pragma once
// Packaged assets by path under one folder (`--assets`, default data/): templates, scenes and the
// asset types that modules register loaders for (fonts, sprites, sounds, curves...). Loaded once
// and shared; a failed load is an error value naming the file, never a crash.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Template;

/// An error of loading data: the file, the JSON pointer inside it, and what was expected.
struct LoadError {
  std::string file;
  std::string path;
  std::string message;
  /// "file: /json/path: message"
  std::string ToString() const;
};

class Assets {
 public:
  using LoaderFn = std::function<std::shared_ptr<const void>(const std::filesystem::path& file, std::string& error)>;

  static Assets& Instance();

  /// The folder asset paths are under; a run sets its own application's when it is made. A new
  /// folder forgets every cached asset (the same one keeps them).
  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& Root() const { return root_; }
  /// The file an asset path names, or empty (with `error` set) for an absolute path or one that
  /// climbs out of the assets folder.
  std::filesystem::path Resolve(std::string_view assetPath, std::string& error) const;

  template <typename T>
  void RegisterLoader(std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string&)> fn) {
    loaders_[typeid(T)] = [fn](const std::filesystem::path& f, std::string& e) -> std::shared_ptr<const void> {
      return fn(f, e);
    };
  }
  bool HasLoader(std::type_index type) const { return loaders_.count(type) != 0; }
  std::shared_ptr<const void> Load(std::type_index type, std::string_view assetPath, std::string& error);
  template <typename T>
  std::shared_ptr<const T> Load(std::string_view assetPath, std::string& error) {
    return std::static_pointer_cast<const T>(Load(typeid(T), assetPath, error));
  }

  /// A template by asset path, loaded and checked once; null with `error` set when it fails.
  Template* LoadTemplate(std::string_view assetPath, LoadError& error);
  /// Forgets every cached asset and template (references to templates then read as none).
  void Clear();
  /// The templates being built right now, outermost first (a template's build loads the templates
  /// it names).
  const std::vector<std::string>& LoadingChain() const { return loading_; }

 private:
  friend class SceneLoader;
  std::filesystem::path root_ = "data";
  std::map<std::type_index, LoaderFn> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::vector<std::string> loading_;  // templates being loaded, to catch cycles
};

}  // namespace engine
