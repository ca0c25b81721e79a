// The main of the browser build's test programs that run in a page. A test that waits while the
// page runs (page_pump.h) leaves main through Asyncify and comes back from the page, and
// emscripten then takes the program's end for a success whatever main returns; so the result is
// handed to the page's exit explicitly.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  emscripten_force_exit(failed);
  return failed;
}
