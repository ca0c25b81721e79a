/*
 * Runs scripted lists of browser page events through a PageEventTranslator and checks the window
 * events that come out. Each list goes to one fresh translator, so what holds the pointer carries
 * over from event to event within a list and never from one list to another. The checks compare
 * the sequence of types first and then some positions by index, so an event that must be ignored
 * shows as an entry that is absent.
 */
#include "engine/window/html5/page_event_translator.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

using K = PageEventKind;
using T = WindowEventType;

// Translate appends to `out` and may add no event, one or two for a page event, so indexes in the
// result don't line up with those of the input.
std::vector<WindowEvent> Translate(std::initializer_list<PageEvent> events) {
  PageEventTranslator translator;
  std::vector<WindowEvent> out;
  for (const PageEvent& e : events) translator.Translate(e, out);
  return out;
}

std::vector<T> Types(const std::vector<WindowEvent>& events) {
  std::vector<T> out;
  for (const WindowEvent& e : events) out.push_back(e.type);
  return out;
}

TEST(PageEventTranslator, TheFirstFingerOwnsThePointerAndASecondIsIgnored) {
  // Eight events go in and five come out: the start, move and end of finger 8 vanish while finger
  // 7 holds. Index 3 is therefore the release, at the end event's own point (19, 29).
  const auto out = Translate({{K::TouchStart, 7, 10, 20},
                              {K::TouchStart, 8, 300, 400},  // a second finger: no jump
                              {K::TouchMove, 8, 310, 410},
                              {K::TouchMove, 7, 15, 25},
                              {K::TouchEnd, 8, 310, 410},  // the second lifts: the first still holds
                              {K::TouchMove, 7, 18, 28},
                              {K::TouchEnd, 7, 19, 29},
                              {K::TouchStart, 8, 50, 60}});  // after the first lifted, any finger may press
  EXPECT_EQ(Types(out), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerMove, T::PointerUp, T::PointerDown}));
  EXPECT_EQ(out[0].position, (Vector2{10, 20}));
  EXPECT_EQ(out[2].position, (Vector2{18, 28}));
  EXPECT_EQ(out[3].position, (Vector2{19, 29}));
  EXPECT_EQ(out[4].position, (Vector2{50, 60}));
}

TEST(PageEventTranslator, ACancelledTouchLetsGoWhereTheFingerLastWas) {
  // The cancel carries (0, 0), so the release must use the last remembered point, (30, 40).
  const auto out = Translate({{K::TouchStart, 1, 10, 20}, {K::TouchMove, 1, 30, 40}, {K::TouchCancel, 1, 0, 0}});
  EXPECT_EQ(Types(out), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
  EXPECT_EQ(out[2].position, (Vector2{30, 40}));
}

TEST(PageEventTranslator, OnlyTheMainMouseButtonPressesAndAFingerBeatsTheMouse) {
  // A move with no button held still comes through as a PointerMove. The repeated press and the
  // second release add nothing, so the game sees exactly one down and one up.
  const auto out = Translate({{K::MouseDown, 2, 5, 5},  // the right button
                              {K::MouseMove, 0, 6, 6},
                              {K::MouseDown, 0, 7, 7},
                              {K::MouseDown, 0, 7, 7},  // a repeated press while held
                              {K::TouchStart, 3, 9, 9},  // a finger while the mouse holds: ignored
                              {K::MouseUp, 2, 8, 8},
                              {K::MouseUp, 0, 8, 8},
                              {K::MouseUp, 0, 8, 8}});  // a release while not held
  EXPECT_EQ(Types(out), (std::vector<T>{T::PointerMove, T::PointerDown, T::PointerUp}));
  // While a finger holds the pointer, the mouse's moves do not move it.
  const auto touch = Translate({{K::TouchStart, 1, 1, 1}, {K::MouseMove, 0, 99, 99}, {K::MouseDown, 0, 99, 99}});
  EXPECT_EQ(Types(touch), (std::vector<T>{T::PointerDown}));
}

TEST(PageEventTranslator, EscapeAndTheBackButtonAreTheBackKeyAndThePageTellsTheLifecycle) {
  // BackButton has no release of its own, so it yields a BackDown and BackUp pair. Resize carries
  // the new size in the position fields.
  const auto out = Translate({{K::KeyDown, kPageKeyEscape},
                              {K::KeyUp, kPageKeyEscape},
                              {K::KeyDown, 0},  // another key
                              {K::BackButton},
                              {K::Hidden},
                              {K::Visible},
                              {K::Blur},
                              {K::Focus},
                              {K::Resize, 0, 800, 600}});
  EXPECT_EQ(Types(out), (std::vector<T>{T::BackDown, T::BackUp, T::BackDown, T::BackUp, T::Paused, T::Resumed,
                                        T::FocusLost, T::FocusGained, T::Resized}));
  EXPECT_EQ(out[8].position, (Vector2{800, 600}));
}

}  // namespace
}  // namespace engine::detail
