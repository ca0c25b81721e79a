#pragma once
// Internal to engine/web (and its tests): one thread that drives every transfer through a libcurl
// multi handle and hands outcomes back through a locked queue.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/detail/web_job.h"

namespace engine::detail {

class CurlWorker {
 public:
  CurlWorker();
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  void Submit(WebJob job);
  void Abort(WebRequestId id);
  /// Moves every outcome reported so far into `out`; cheap when there is none.
  void TakeOutcomes(std::vector<WebOutcome>& out);
  /// Sequence number of the last job whose transfer has begun.
  uint64_t StartedThrough() const { return startedThrough_.load(std::memory_order_acquire); }
  /// Blocks until an outcome is waiting or `seconds` pass.
  void WaitForOutcome(double seconds);

 private:
  struct Transfer;
  void Run();
  void StartTransfer(WebJob job);
  void Finish(Transfer& t, int curlCode);
  void Report(WebOutcome outcome);
  void Recycle(void* easy);

  void* multi_ = nullptr;
  std::mutex mutex_;
  std::condition_variable outcomeReady_;
  std::vector<WebJob> submitted_;
  std::vector<WebRequestId> aborted_;
  std::vector<WebOutcome> outcomes_;
  bool stop_ = false;
  std::atomic<bool> outcomeWaiting_{false};
  std::atomic<uint64_t> startedThrough_{0};
  std::vector<std::unique_ptr<Transfer>> transfers_;
  /// Finished easy handles kept for reuse (their buffers and state survive a reset).
  std::vector<void*> idle_;
  std::thread thread_;
};

}  // namespace engine::detail
