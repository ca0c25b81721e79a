#pragma once
// Joining a folder with a file name that came from outside data (a download, a data file), so that
// such a name can never reach a file outside the folder.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

/// Longest name SafeJoin accepts, in bytes (the usual file-system limit for one path component).
inline constexpr std::size_t kMaxSafeNameBytes = 255;

/// Why `name` may not be used as one file name inside a folder, or empty when it may: empty, too
/// long, absolute, ".", "..", any "..", a separator ('/' or '\\'), NUL or another control character,
/// a drive prefix (':'), or any of these hidden behind percent-encoding ("%2e%2e", "%2F").
std::string_view UnsafeNameReason(std::string_view name);

/// `folder / name` when `name` is one safe file name; otherwise an empty path and a warning that
/// names the refused name and the reason.
std::filesystem::path SafeJoin(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
