#pragma once
// The tiny clips the video tests play (made for this project, a few KB each).
#include <filesystem>

namespace engine::test {

inline std::filesystem::path TestClip(const char* name) {
  return std::filesystem::path(PRANKPOSE_SOURCE_ROOT) / "tests/engine/video/data" / name;
}

}  // namespace engine::test
