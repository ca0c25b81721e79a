#pragma once
// Tests of what the browser build has not got skip there, saying why; the desktop builds run them.
//  - SKIP_IN_BROWSER_BUILD(why): never in the browser build (child processes, threads, file-size
//    limits, a desktop backend);
//  - SKIP_WITHOUT_A_PAGE(why): not under node, which runs the browser build's unit tests without
//    a page (no WebGL, WebAudio, <video> or IndexedDB); headless chromium runs them in one.
#include <gtest/gtest.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace testing_support {

inline bool WithoutAPage() {
#if defined(__EMSCRIPTEN__)
  return EM_ASM_INT({ return typeof document === "undefined" ? 1 : 0; }) != 0;
#else
  return false;
#endif
}

}  // namespace testing_support

#if defined(__EMSCRIPTEN__)
#define SKIP_IN_BROWSER_BUILD(why) GTEST_SKIP() << "not in the browser build: " << (why)
#else
#define SKIP_IN_BROWSER_BUILD(why) static_cast<void>(0)
#endif

#define SKIP_WITHOUT_A_PAGE(why)                  \
  if (!::testing_support::WithoutAPage()) {       \
  } else                                          \
    GTEST_SKIP() << "needs a page (chromium runs it): " << (why)
