#pragma once
// The tiny clips the video tests play (made for this project, a few KB each).
#include <filesystem>
#include "tests/support/source_path.h"

namespace engine::test {

inline std::filesystem::path TestClip(const char* name) {
  return test::SourcePath("tests/engine/video/data") / name;
}

}  // namespace engine::test
