#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A clock that moves only when a frame "draws" or the pacer sleeps.
struct FakeClock {
  double now = 100.0;
  double slept = 0.0;
  FramePacer Pacer(bool vsync, double refresh = 60.0) {
    return FramePacer({.targetRate = 60.0,
                       .vsyncRequested = vsync,
                       .refreshRate = refresh,
                       .now = [this] { return now; },
                       .sleep = [this](double s) { slept += s, now += s; }});
  }
  // One frame of `busy` seconds of drawing and swapping; returns the delta the frame started with.
  float Frame(FramePacer& pacer, double busy) {
    const float delta = pacer.BeginFrame();
    now += busy;
    pacer.EndFrame();
    return delta;
  }
};

TEST(FramePacer, WithoutVsyncFastFramesArePacedToTheTargetAndReportTheirRealDelta) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer(false);
  EXPECT_TRUE(pacer.Pacing());
  EXPECT_FLOAT_EQ(clock.Frame(pacer, 0.004), 1.0f / 60.0f);  // the first frame has no previous one
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(clock.Frame(pacer, 0.004), 1.0 / 60.0, 1e-6);
  EXPECT_NEAR(clock.slept, 11 * (1.0 / 60.0 - 0.004), 1e-6);
}

TEST(FramePacer, ALateFrameIsNotMadeUpWithShortOnes) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer(false);
  clock.Frame(pacer, 0.004);
  clock.Frame(pacer, 0.050);  // a slow frame: no sleep, and the game sees its whole length
  EXPECT_NEAR(clock.slept, 1.0 / 60.0 - 0.004, 1e-6);
  EXPECT_NEAR(clock.Frame(pacer, 0.004), 0.050, 1e-6);
  EXPECT_NEAR(clock.Frame(pacer, 0.004), 1.0 / 60.0, 1e-6);  // paced again, no burst to catch up
}

TEST(FramePacer, ARestartLeavesTheTimeWithoutFramesOutOfTheNextDelta) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer(false);
  clock.Frame(pacer, 0.004);
  pacer.Restart();
  clock.now += 30.0;  // half a minute in the background
  EXPECT_FLOAT_EQ(clock.Frame(pacer, 0.004), 1.0f / 60.0f);
  EXPECT_NEAR(clock.Frame(pacer, 0.004), 1.0 / 60.0, 1e-6);
}

TEST(FramePacer, TrustsAVsyncWhoseSwapsWaitAndPacesOneThatDoesNot) {
  struct Case {
    double refresh;
    double busy;  // a frame's drawing plus the swap's wait
    bool paced;
  };
  const Case cases[] = {
      {60.0, 1.0 / 60.0, false},   // swaps wait for a 60 Hz display
      {144.0, 1.0 / 144.0, false},  // a 144 Hz display: the game runs at 144 frames, on real time
      {60.0, 0.002, true},          // swaps return at once (software GL on a virtual display)
      {0.0, 0.002, true},           // unknown refresh, taken as 60 Hz
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refresh);
    SCOPED_TRACE(c.busy);
    FakeClock clock;
    FramePacer pacer = clock.Pacer(true, c.refresh);
    EXPECT_FALSE(pacer.Pacing());  // granted vsync is believed until frames show otherwise
    for (int i = 0; i < 40; ++i) clock.Frame(pacer, c.busy);
    EXPECT_EQ(pacer.Pacing(), c.paced);
    clock.slept = 0.0;
    for (int i = 0; i < 60; ++i) clock.Frame(pacer, c.busy);
    if (c.paced) EXPECT_NEAR(clock.slept + 60 * c.busy, 1.0, 1e-6);  // one second for 60 frames
    else EXPECT_EQ(clock.slept, 0.0);
  }
}

}  // namespace
}  // namespace engine
