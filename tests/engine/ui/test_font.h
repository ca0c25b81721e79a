#pragma once
// The shipped font, loaded once per test binary.
#include <cstdlib>
#include <string>

#include "engine/ui/font.h"

namespace engine::test {

inline std::string SourcePath(const std::string& relative) {
  const char* root = std::getenv("PRANKPOSE_SOURCE_DIR");
  return (root ? std::string(root) + "/" : std::string()) + relative;
}

inline FontPtr ShippedFont() {
  static FontPtr font = Font::LoadFile(SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  return font;
}

}  // namespace engine::test
