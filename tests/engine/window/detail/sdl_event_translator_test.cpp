/*
 * Checks how SdlEventTranslator turns hand-built SDL events into the engine's window events, or
 * into nothing. The helpers fill in just the fields a case needs. The fixture sets a 540 by 960
 * window before each test, because finger positions are fractions of the window's size. One
 * translator serves a whole test, so the finger that holds the pointer and the last known size
 * carry over from call to call.
 */
#include "engine/window/detail/sdl_event_translator.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

using T = WindowEventType;

// SDL_Event is a union, so the position must go into the member that matches the type: motion and
// button events lay out their fields differently.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// SDL gives x and y as fractions from 0 to 1, not pixels. The default touch id stands for an
// ordinary device, unlike SDL_MOUSE_TOUCHID, which marks a finger made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.touchId = touch;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// For a size change, a and b are the new width and height.
SDL_Event WindowEv(Uint8 what, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

class Translator : public ::testing::Test {
 protected:
  void SetUp() override { t_.SetWindowSize(540, 960); }
  SdlEventTranslator t_;
};

TEST_F(Translator, EventsMapToOursOrToNothing) {
  struct Case {
    const char* name;
    SDL_Event in;
    std::optional<T> out;
  };
  // SDL can report one press twice, as mouse and as finger. The copies carry SDL_TOUCH_MOUSEID or
  // SDL_MOUSE_TOUCHID and must be dropped, or a single press would arrive as two.
  const Case cases[] = {
      {"left press", Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), T::PointerDown},
      {"left release", Mouse(SDL_MOUSEBUTTONUP, 10, 10), T::PointerUp},
      {"motion", Mouse(SDL_MOUSEMOTION, 10, 10), T::PointerMove},
      {"right button is not the pointer", Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), std::nullopt},
      {"mouse copy of a touch", Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt},
      {"touch copy of the mouse", Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt},
      {"escape", Key(SDL_KEYDOWN, SDLK_ESCAPE), T::BackDown},
      {"android back", Key(SDL_KEYUP, SDLK_AC_BACK), T::BackUp},
      {"key repeat", Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), std::nullopt},
      {"other key", Key(SDL_KEYDOWN, SDLK_a), std::nullopt},
      {"focus lost", WindowEv(SDL_WINDOWEVENT_FOCUS_LOST), T::FocusLost},
      {"focus gained", WindowEv(SDL_WINDOWEVENT_FOCUS_GAINED), T::FocusGained},
      {"minimised", WindowEv(SDL_WINDOWEVENT_MINIMIZED), T::Paused},
      {"restored", WindowEv(SDL_WINDOWEVENT_RESTORED), T::Resumed},
      {"hidden", WindowEv(SDL_WINDOWEVENT_HIDDEN), T::Paused},
      {"shown", WindowEv(SDL_WINDOWEVENT_SHOWN), T::Resumed},
      {"background", SDL_Event{.type = SDL_APP_WILLENTERBACKGROUND}, T::Paused},
      {"foreground", SDL_Event{.type = SDL_APP_DIDENTERFOREGROUND}, T::Resumed},
      {"close button", SDL_Event{.type = SDL_QUIT}, T::Quit},
  };
  for (const Case& c : cases) {
    std::optional<WindowEvent> e = t_.Translate(c.in);
    // Past this assert both sides hold a value or neither does, so reading c.out below is sound.
    ASSERT_EQ(e.has_value(), c.out.has_value()) << c.name;
    if (e) {
      EXPECT_EQ(e->type, *c.out) << c.name;
    }
  }
}

TEST_F(Translator, MouseAndFingerLandOnTheSameWindowPoint) {
  std::optional<WindowEvent> mouse = t_.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240));
  // In the 540 by 960 window, 0.5 * 540 = 270 and 0.25 * 960 = 240, the mouse's point.
  std::optional<WindowEvent> finger = t_.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  ASSERT_TRUE(mouse && finger);
  EXPECT_EQ(mouse->position, (Vector2{270, 240}));
  EXPECT_EQ(finger->position, mouse->position);
}

TEST_F(Translator, OnlyTheFirstFingerDrivesThePointer) {
  ASSERT_TRUE(t_.Translate(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f)));
  EXPECT_FALSE(t_.Translate(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)));
  EXPECT_FALSE(t_.Translate(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f)));
  EXPECT_FALSE(t_.Translate(Finger(SDL_FINGERUP, 2, 0.8f, 0.8f)));
  // The second finger's release must not free the pointer: finger 1 still owns it and goes on
  // moving it.
  std::optional<WindowEvent> move = t_.Translate(Finger(SDL_FINGERMOTION, 1, 0.2f, 0.1f));
  ASSERT_TRUE(move);
  EXPECT_EQ(move->type, T::PointerMove);
  std::optional<WindowEvent> up = t_.Translate(Finger(SDL_FINGERUP, 1, 0.2f, 0.1f));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->type, T::PointerUp);
  // Once the first finger lifts, the next one takes over.
  EXPECT_TRUE(t_.Translate(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)));
}

TEST_F(Translator, FingersFollowTheResizedWindow) {
  // A size change is both reported, with the size in the position field, and remembered:
  // afterwards 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
  std::optional<WindowEvent> r = t_.Translate(WindowEv(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 1920));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->type, T::Resized);
  EXPECT_EQ(r->position, (Vector2{1080, 1920}));
  EXPECT_EQ(t_.Translate(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f))->position, (Vector2{540, 480}));
}

}  // namespace
}  // namespace engine::detail
