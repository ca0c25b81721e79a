/*
 * Checks LocalClock in both modes: moved by the game time fed to it, and running in real time from
 * a given start.
 */
#include "engine/platform/local_clock.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(LocalClockTest, HeadlessClockAdvancesOnlyWithGameTime) {
  LocalClock clock({.start = DateTime{2027, 3, 1, 23, 59, 0}, .followGameTime = true});
  EXPECT_EQ(clock.Now(), (DateTime{2027, 3, 1, 23, 59, 0}));
  // 3600 steps of 1/60 s make one minute, which carries 23:59:00 over midnight into March 2.
  for (int i = 0; i < 60 * 60; ++i) clock.AdvanceGameTime(1.0 / 60.0);
  EXPECT_EQ(clock.Now().Date(), (DateTime{2027, 3, 2})) << FormatDateTime(clock.Now(), "yyyy-MM-dd HH:mm:ss");
  LogCapture log;
  clock.AdvanceGameTime(-5.0);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "only moves forward"));
}

TEST(LocalClockTest, RealTimeClockStartsAtTheGivenMomentAndIgnoresGameTime) {
  LocalClock clock({.start = DateTime{2027, 3, 1, 10, 0, 0}});
  clock.AdvanceGameTime(86400.0);
  // A whole day of game time was just fed in; the one-minute bound shows it had no effect and
  // still leaves room for a slow test machine.
  EXPECT_LT(clock.Now(), (DateTime{2027, 3, 1, 10, 1, 0}));
  EXPECT_GE(clock.Now(), (DateTime{2027, 3, 1, 10, 0, 0}));
}

TEST(LocalClockTest, MachineClockIsAValidDate) {
  const DateTime now = LocalClock::MachineNow();
  EXPECT_TRUE(DateTime::Make(now.year, now.month, now.day, now.hour, now.minute, now.second));
  EXPECT_GE(now.year, 2024);
}

}  // namespace
}  // namespace engine
