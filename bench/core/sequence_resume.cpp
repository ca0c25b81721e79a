// Resuming 10,000 sequences that wait a frame vs calling 10,000 std::functions per frame.
// Goal: at most 3.0. A next-frame loop is the scheduler's cheap case: it resumes bare coroutine
// handles from a list, and the scheduler's notes on each sequence live in its 64-byte coroutine
// frame, so a resume reads the list entry, that one cache line and what the sequence touches. The
// baseline reads 32 bytes of a dense array per call. What is left is the coroutine itself: a loop
// of bare resumes with no scheduler at all, over coroutines laid out like these, measured about
// 1.9 on the development machine.
#include <functional>
#include <vector>

#include "bench/common/ratio.h"
#include "engine/core/runtime.h"

namespace {
class Ticker : public engine::Component {
 public:
  long ticks = 0;
  engine::Sequence Tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};
}  // namespace

int main() {
  engine::Runtime runtime;
  std::vector<Ticker*> tickers;
  std::vector<std::function<void()>> calls;
  for (int i = 0; i < 10000; ++i) {
    Ticker* t = runtime.CreateObject("t").AddComponent<Ticker>();
    t->StartSequence(t->Tick());
    tickers.push_back(t);
    calls.push_back([t] { ++t->ticks; });
  }
  constexpr int kFrames = 200;
  bench::CompareRatio(
      "sequence_resume", [&] { for (int f = 0; f < kFrames; ++f) runtime.Frame(1.0f / 60.0f); },
      [&] {
        for (int f = 0; f < kFrames; ++f)
          for (auto& fn : calls) fn();
      });
  return tickers[0]->ticks > 0 ? 0 : 1;
}
