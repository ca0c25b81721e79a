/*
 * Checks how InputState folds window events into answers for one frame: presses and releases that
 * happened in it, what is still held, and the frame's pointer events in order. BeginFrame opens a
 * frame by clearing the edges and the list while keeping what is held; Apply then takes the events
 * one at a time.
 */
#include "engine/window/input_state.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using T = WindowEventType;

struct Expect {
  bool down, held, up;
};

TEST(InputState, EdgesLastOneFrameAndHeldCarriesOn) {
  // Each row: the events of one frame, then the state read in that frame.
  struct Row {
    std::vector<WindowEvent> events;
    Expect expect;
  };
  const Row rows[] = {
      {{{T::PointerMove, {5, 5}}}, {false, false, false}},
      {{{T::PointerDown, {10, 20}}}, {true, true, false}},
      {{}, {false, true, false}},
      {{{T::PointerMove, {30, 40}}}, {false, true, false}},
      {{{T::PointerUp, {30, 41}}}, {false, false, true}},
      {{}, {false, false, false}},
      // A click inside one frame: both edges, not held, and the events keep their order.
      {{{T::PointerDown, {1, 1}}, {T::PointerUp, {1, 1}}}, {true, false, true}},
  };
  InputState input;
  int frame = 0;
  for (const Row& row : rows) {
    input.BeginFrame();
    for (const WindowEvent& e : row.events) input.Apply(e);
    SCOPED_TRACE(frame++);
    EXPECT_EQ(input.PointerDownThisFrame(), row.expect.down);
    EXPECT_EQ(input.PointerHeld(), row.expect.held);
    EXPECT_EQ(input.PointerUpThisFrame(), row.expect.up);
    // Moves are listed too, not just presses and releases.
    EXPECT_EQ(input.PointerEvents().size(), row.events.size());
    if (!row.events.empty()) {
      EXPECT_EQ(input.PointerPosition(), row.events.back().position);
    }
  }
}

TEST(InputState, DuplicatePressesAndStrayReleasesAreIgnored) {
  InputState input;
  // Nothing is held yet, so this release has no press to end and leaves neither an edge nor a list
  // entry.
  input.Apply({T::PointerUp, {3, 3}});
  EXPECT_FALSE(input.PointerUpThisFrame());
  EXPECT_TRUE(input.PointerEvents().empty());
  input.Apply({T::PointerDown, {1, 1}});
  input.BeginFrame();
  input.Apply({T::PointerDown, {9, 9}});
  EXPECT_FALSE(input.PointerDownThisFrame());
  // The ignored second press does not move the pointer either.
  EXPECT_EQ(input.PointerPosition(), (Vector2{1, 1}));
}

TEST(InputState, BackKeyReportsOnePressPerPress) {
  InputState input;
  input.Apply({T::BackDown});
  EXPECT_TRUE(input.BackDownThisFrame());
  input.BeginFrame();
  input.Apply({T::BackDown});  // held: no second press
  EXPECT_FALSE(input.BackDownThisFrame());
  EXPECT_TRUE(input.BackHeld());
  // Only a release makes the next BackDown count as a new press.
  input.Apply({T::BackUp});
  input.BeginFrame();
  input.Apply({T::BackDown});
  EXPECT_TRUE(input.BackDownThisFrame());
  EXPECT_TRUE(input.PointerEvents().empty());
}

}  // namespace
}  // namespace engine
