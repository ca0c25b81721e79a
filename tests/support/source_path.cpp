#include "tests/support/source_path.h"

namespace engine::test {

// Only this file is compiled with the root, so the other test files stay the same from one
// checkout to the next and ccache shares them.
std::filesystem::path SourcePath(std::string_view relative) {
  return std::filesystem::path(PRANKPOSE_SOURCE_ROOT) / std::filesystem::path(std::string(relative));
}

}  // namespace engine::test
