#include "engine/core/system_members.h"

#include <atomic>

namespace engine {

uint64_t NewSystemSerial() {
  // Zero stands for "no system", so the first serial is one.
  static std::atomic<uint64_t> last{0};  // process-wide: serials never repeat in the process
  return ++last;
}

}  // namespace engine
