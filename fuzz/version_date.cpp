// The house-ad version file (downloaded) from any bytes: a date with every field in range, or no
// date; never a crash.
#include <cstdint>

#include "framework/core/content_rules.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<engine::DateTime> date = framework::ReadVersionDate(fuzz::Text(data, size), 2027);
  if (date && !engine::DateTime::Make(date->year, date->month, date->day, date->hour, date->minute, date->second))
    __builtin_trap();
  return 0;
}
