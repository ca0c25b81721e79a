// A font file from any bytes: refused with an error, or a font that lays out and rasterises text
// without reading outside its bytes.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ui/font.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<engine::FontPtr> r =
      engine::Font::FromBytes(std::vector<std::uint8_t>(data, data + size), "fuzz.ttf");
  if (r.HasError()) return 0;
  if (!r.Get()) __builtin_trap();
  const engine::Font& font = *r.Get();
  font.RequestCharactersInTexture("Aa0 Wi.\xc3\xa9\xe2\x82\xac", 40);
  for (char32_t c : {U'A', U'W', U'\u00e9', U'\uffff', char32_t(0x10FFFF)}) {
    const engine::GlyphMetrics m = font.Metrics(c, 40);
    if (!std::isfinite(m.advance) || !std::isfinite(m.minX) || !std::isfinite(m.maxY)) __builtin_trap();
    (void)font.Kerning(U'A', c, 40);
  }
  if (!std::isfinite(font.LineHeight(40)) || !std::isfinite(font.Ascent(12))) __builtin_trap();
  return 0;
}
