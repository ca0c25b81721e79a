// A downloaded name used as a file name: joined only when it stays a plain name in the folder.
#include <cstdint>

#include "engine/platform/safe_join.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = "/var/cache/prankpose/downloads";
  const std::string_view name = fuzz::Text(data, size);
  const std::filesystem::path joined = engine::SafeJoin(folder, name);
  if (joined.empty()) {
    if (engine::UnsafeNameReason(name).empty()) __builtin_trap();  // refused without a reason
    return 0;
  }
  // What is joined is one plain name directly inside the folder.
  if (joined.parent_path() != folder || joined.filename() == "." || joined.filename() == "..") __builtin_trap();
  if (joined.lexically_normal() != joined) __builtin_trap();
  return 0;
}
