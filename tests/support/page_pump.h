#pragma once
// For the browser build's tests that run in a page (chromium): what the browser does on its own
// (a sound ending, a video's frames, a fetch, an IndexedDB transaction) happens between the page's
// tasks, so a test lets the page run while it waits. The test programs are built with Asyncify,
// which lets C++ code wait inside the page without returning to it.
#include <emscripten/emscripten.h>

#include <chrono>
#include <functional>

namespace testing_support {

/// Lets the page run for `seconds` of real time.
inline void PumpPage(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) emscripten_sleep(5);
}

/// Lets the page run until `done()` holds or `seconds` pass; whether it held.
inline bool PumpPageUntil(const std::function<bool()>& done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    emscripten_sleep(5);
  }
  return true;
}

}  // namespace testing_support
