// The browser's preference store in a page (headless Chromium): 1800 animation frames, each with
// the writes of a busy game frame (a win stores a handful of keys) and the frame's commit. Timed
// per frame: the commit call on the main thread, and the time until the frame is durable, from
// the commit to the completion of the IndexedDB transaction that carries it (a frame committed
// while one runs waits for the next). Prints the p50/p95/max of both and "ratio web_prefs_commit"
// as the durable p95 over 4 ms. Goal: at most 1.0.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace {

constexpr int kFrames = 1800;
constexpr double kBudgetMs = 4.0;

// The creation and completion (performance.now() ms) of every write to the store's IndexedDB
// database, in the order created (the page's syncs of its data folder write another database);
// the store's own handlers stay as they are.
EM_JS(void, watch_transactions, (), {
  const log = [];
  Module.benchTransactions = log;
  const open = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function(names, mode) {
    const tx = open.apply(this, arguments);
    if (this.name !== "prankpose" || mode !== "readwrite") return tx;
    const entry = [performance.now(), -1];
    log.push(entry);
    tx.addEventListener("complete", () => { entry[1] = performance.now(); });
    return tx;
  };
});

EM_JS(int, transaction_count, (), { return Module.benchTransactions.length; });
EM_JS(double, transaction_created, (int i), { return Module.benchTransactions[i][0]; });
EM_JS(double, transaction_completed, (int i), { return Module.benchTransactions[i][1]; });

// Waits for the page's next animation frame, as the game's loop does.
EM_ASYNC_JS(void, next_animation_frame, (), { await new Promise((resolve) => requestAnimationFrame(resolve)); });

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void Report(const char* what, const std::vector<double>& ms) {
  std::printf("# %s (ms): p50 %.3f, p95 %.3f, max %.3f over %zu frames\n", what, Percentile(ms, 0.5),
              Percentile(ms, 0.95), *std::max_element(ms.begin(), ms.end()), ms.size());
}

}  // namespace

int main() {
  watch_transactions();
  engine::PrefsOpenResult opened = engine::PreferenceStore::Open("/home/web_user/data");
  if (opened.status != engine::PrefsOpenStatus::Opened) {
    std::fprintf(stderr, "the store did not open: %s\n", opened.error.c_str());
    emscripten_force_exit(1);
  }
  engine::PreferenceStore& store = opened.store;
  std::vector<double> calls, committedAt;
  calls.reserve(kFrames);
  committedAt.reserve(kFrames);
  for (int frame = 0; frame < kFrames; ++frame) {
    next_animation_frame();
    store.SetInt("StageNum", frame % 10);
    store.SetInt("StageTotalNum", frame);
    store.SetInt("TodayWinNum", frame % 3);
    store.SetString("TodayWinDate", "2027010" + std::to_string(frame % 10));
    store.SetFloat("PlayTime", static_cast<float>(frame) / 60.0f);
    store.SetString("NativeClicked", std::string(64, static_cast<char>('a' + frame % 26)));
    const double before = emscripten_get_now();
    if (!store.CommitFrame()) {
      std::fprintf(stderr, "frame %d did not commit\n", frame);
      emscripten_force_exit(1);
    }
    calls.push_back(emscripten_get_now() - before);
    committedAt.push_back(before);
  }
  // The last transactions finish.
  for (int i = 0; i < 200 && transaction_completed(transaction_count() - 1) < 0; ++i) next_animation_frame();

  // A frame is durable when the first transaction created at or after its commit completes.
  std::vector<double> durable;
  int tx = 0;
  const int count = transaction_count();
  for (double at : committedAt) {
    while (tx < count && transaction_created(tx) < at) ++tx;
    if (tx == count || transaction_completed(tx) < 0) {
      std::fprintf(stderr, "a frame's transaction never completed\n");
      emscripten_force_exit(1);
    }
    durable.push_back(transaction_completed(tx) - at);
  }
  Report("commit call", calls);
  Report("commit to durable", durable);
  std::printf("# %d transactions for %d frames\n", count, kFrames);
  std::printf("ratio web_prefs_commit %.3f\n", Percentile(durable, 0.95) / kBudgetMs);
  std::fflush(stdout);
  emscripten_force_exit(0);
  return 0;
}
