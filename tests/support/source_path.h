#pragma once
// Files of the source tree (shipped data, fixtures, reference pictures) for tests, wherever a test
// binary runs from: the build records where its sources are, so a test run directly (not through
// ctest, from any folder) finds them as well.
#include <filesystem>
#include <string_view>

namespace engine::test {

/// `relative` under the root of the source tree ("data/fonts/DejaVuSans.ttf"); the root itself
/// when empty.
std::filesystem::path SourcePath(std::string_view relative = {});

}  // namespace engine::test
