#pragma once
// The shipped font, loaded once per test binary.
#include "engine/ui/font.h"
#include "tests/support/source_path.h"

namespace engine::test {

inline FontPtr ShippedFont() {
  static FontPtr font = Font::LoadFile(SourcePath("data/fonts/DejaVuSans.ttf")).Get();
  return font;
}

}  // namespace engine::test
