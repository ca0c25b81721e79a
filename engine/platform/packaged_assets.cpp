/*
 * Turns names relative to one folder into paths and text, checking a name part by part with
 * UnsafeNameReason before the disk is touched. Resolve stops at the path and does not look for the
 * file, while LoadText tries the exact name, then the text extensions, and tells through its
 * status why there is no text.
 */
#include "engine/platform/packaged_assets.h"

#include <array>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/files.h"
#include "engine/platform/safe_join.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The order is also LoadText's search order: with names.txt and names.json both readable,
// names.txt wins.
constexpr std::array<std::string_view, 7> kTextExtensions{".txt", ".json", ".csv", ".tsv", ".xml", ".html", ".yaml"};

bool HasTextExtension(const fs::path& file) {
  const std::string ext = file.extension().string();
  for (std::string_view t : kTextExtensions)
    if (ext == t) return true;
  return false;
}

/// The joined path when every '/'-separated part is a safe name, else empty.
fs::path JoinRelative(const fs::path& folder, std::string_view relative) {
  fs::path out = folder;
  size_t start = 0;
  // The bound is <= so that an empty last part is still checked: "Data/" leaves start at 5, equal
  // to the size, and the empty part is refused. An empty path is refused the same way.
  while (start <= relative.size()) {
    size_t slash = relative.find('/', start);
    if (slash == std::string_view::npos) slash = relative.size();
    std::string_view part = relative.substr(start, slash - start);
    if (!UnsafeNameReason(part).empty()) return {};
    out /= fs::path(std::string(part));
    start = slash + 1;
  }
  return out;
}

}  // namespace

PackagedAssets::PackagedAssets(fs::path folder) : folder_(std::move(folder)) {}

fs::path PackagedAssets::Resolve(std::string_view relative) const {
  fs::path path = JoinRelative(folder_, relative);
  if (path.empty()) Log::Warn("asset path '{}' is refused: use a relative path with '/' and no '..'", relative);
  return path;
}

TextResource PackagedAssets::LoadText(std::string_view resource) const {
  TextResource r;
  const fs::path base = JoinRelative(folder_, resource);
  if (base.empty()) {
    r.status = TextResourceStatus::Unsafe;
    return r;
  }
  std::vector<fs::path> candidates{base};
  // The extension is appended, not swapped, so "names.v2" is tried as "names.v2.txt".
  for (std::string_view ext : kTextExtensions) candidates.push_back(fs::path(base.string() + std::string(ext)));
  for (const fs::path& candidate : candidates) {
    if (!Files::FileExists(candidate)) continue;
    r.file = candidate;
    if (!HasTextExtension(candidate)) {
      r.status = TextResourceStatus::NotText;
      continue;  // a text file of the same stem may still follow
    }
    FileResult<std::string> read = Files::ReadText(candidate);
    // A failed read and invalid UTF-8 both count as NotText, and the search goes on.
    if (!read.Ok() || !IsValidUtf8(read.value)) {
      r.status = TextResourceStatus::NotText;
      continue;
    }
    r.status = TextResourceStatus::Ok;
    r.text = std::move(read.value);
    return r;
  }
  // A file of the stem with another extension ("Data/logo.png" for "Data/logo") is there but is not text.
  std::error_code ec;
  if (r.status == TextResourceStatus::Missing && fs::is_directory(base.parent_path(), ec)) {
    for (const fs::path& file : Files::ListFiles(base.parent_path()).value) {
      if (file.stem() == base.filename()) {
        r.status = TextResourceStatus::NotText;
        r.file = file;
        break;
      }
    }
  }
  return r;
}

}  // namespace engine
