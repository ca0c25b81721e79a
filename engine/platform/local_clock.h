#pragma once
// The game's local wall clock: the machine's local time, or a chosen start moment (`--now`) that
// then advances with real time, or, in headless runs, with game time so runs repeat exactly.
#include <chrono>
#include <optional>

#include "engine/platform/date_time.h"

namespace engine {

struct LocalClockDef {
  /// Moment the clock shows at creation; default none: the machine's local time.
  std::optional<DateTime> start{};
  /// Advance only through AdvanceGameTime (headless runs); default false: real time.
  bool followGameTime = false;
};

class LocalClock {
 public:
  explicit LocalClock(const LocalClockDef& def = {});

  DateTime Now() const;
  /// Adds game seconds; ignored unless the clock follows game time.
  void AdvanceGameTime(double seconds);

  /// The machine's local date and time.
  static DateTime MachineNow();

 private:
  int64_t startSeconds_ = 0;
  std::chrono::steady_clock::time_point startReal_;
  bool followGameTime_ = false;
  double gameSeconds_ = 0.0;
};

}  // namespace engine
