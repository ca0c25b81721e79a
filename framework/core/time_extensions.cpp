#include "framework/core/time_extensions.h"

namespace framework {

namespace {
TimeExtensions::WaitMap& Cache() {
  static TimeExtensions::WaitMap cache = [] {  // process-wide: shared waits that never change
    TimeExtensions::WaitMap m;
    m.reserve(TimeExtensions::kInitialCapacity);
    return m;
  }();
  return cache;
}
}  // namespace

const engine::WaitSeconds& TimeExtensions::WaitForSeconds(float seconds) {
  WaitMap& cache = Cache();
  if (auto it = cache.find(seconds); it != cache.end()) return it->second;
  // emplace, not try_emplace: a NaN key finds nothing and must still get an entry of its own.
  return cache.emplace(seconds, engine::WaitSeconds{seconds}).first->second;
}

const TimeExtensions::WaitMap& TimeExtensions::timeInterval() { return Cache(); }

}  // namespace framework
