#include "engine/core/system_members.h"

#include <atomic>

namespace engine {

uint64_t NewSystemSerial() {
  // Zero stands for "no system", so the first serial is one.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace engine
