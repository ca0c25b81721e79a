#pragma once
// The read-only folder of files shipped with the game ("Data/...", "Sounds/..."), addressed by
// relative paths with forward slashes.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/utf8.h"  // IsValidUtf8, which tells text resources from other files

namespace engine {

enum class TextResourceStatus {
  Ok,
  Missing,  ///< no file under that name, with or without a text extension
  NotText,  ///< a file exists but is not a text resource (another extension, or not UTF-8)
  Unsafe,   ///< the path would leave the assets folder (absolute, "..", backslashes)
};

struct TextResource {
  TextResourceStatus status = TextResourceStatus::Missing;
  std::string text;
  /// The file that was found, when one was.
  std::filesystem::path file;
};

class PackagedAssets {
 public:
  explicit PackagedAssets(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder_; }

  /// The file at `relative` ("Sounds/button.wav") inside the folder; empty, with a warning, when
  /// the path could leave the folder.
  std::filesystem::path Resolve(std::string_view relative) const;

  /// The text resource named `resource` without extension ("Data/english_names_make"): the file
  /// of that exact name or with one of the text extensions (.txt .json .csv .tsv .xml .html .yaml).
  TextResource LoadText(std::string_view resource) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
