/*
 * Computes local time as a fixed start plus whole elapsed seconds, taken from the steady clock or
 * from the game time that AdvanceGameTime adds up. The constructor reads the wall clock only when
 * no start is given, so later changes to it do not move Now().
 */
#include "engine/platform/local_clock.h"

#include <cmath>
#include <ctime>

#include "engine/core/log.h"

namespace engine {

LocalClock::LocalClock(const LocalClockDef& def)
    : startSeconds_((def.start ? *def.start : MachineNow()).ToSeconds()),
      startReal_(std::chrono::steady_clock::now()),
      followGameTime_(def.followGameTime) {}

DateTime LocalClock::Now() const {
  const double elapsed = followGameTime_
                             ? gameSeconds_
                             : std::chrono::duration<double>(std::chrono::steady_clock::now() - startReal_).count();
  // The micro-second slack keeps sums of frame steps (60 x 1/60 s) from reading one second short.
  return DateTime::FromSeconds(startSeconds_ + static_cast<int64_t>(std::floor(elapsed + 1e-6)));
}

void LocalClock::AdvanceGameTime(double seconds) {
  if (!followGameTime_) return;
  // Written as a negation so that NaN is refused too; once added, it would stay in the sum.
  if (!(seconds >= 0.0)) {
    Log::Warn("LocalClock::AdvanceGameTime({}) ignored: game time only moves forward", seconds);
    return;
  }
  gameSeconds_ += seconds;
}

DateTime LocalClock::MachineNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0. A leap second, 60, becomes 59 to stay in
  // DateTime's range.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace engine
