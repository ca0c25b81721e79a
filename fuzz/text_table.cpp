// A packaged text table from any bytes (a translator's file, a damaged package): all of it or none
// with the line that failed, every text filled without reading past its values; never a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/text_table.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<framework::TextTable> table = framework::ParseTextTable(fuzz::Text(data, size));
  if (table.HasError()) {
    if (!table.GetError().starts_with("line ")) __builtin_trap();
    return 0;
  }
  const std::vector<std::string> values{"7", "Bob"};
  for (const auto& [key, text] : table.Get()) {
    if (key.empty() || text.empty()) __builtin_trap();
    for (int n : framework::TextPlaceholders(text))
      if (n < 0 || n > 999) __builtin_trap();
    (void)framework::FillPlaceholders(text, values);
  }
  return 0;
}
