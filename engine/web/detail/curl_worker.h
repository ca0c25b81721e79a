#pragma once
// Internal to engine/web (and its tests): one thread that drives every transfer through a libcurl
// multi handle and hands outcomes back through a locked queue.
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
  /// Moves every outcome reported so far into `out`.
  void TakeOutcomes(std::vector<WebOutcome>& out);
  /// Blocks until an outcome is waiting or `seconds` pass.
  void WaitForOutcome(double seconds);

 private:
  struct Transfer;
  void Run();
  void StartTransfer(WebJob job);
  void Finish(Transfer& t, int curlCode);
  void Report(WebOutcome outcome);

  void* multi_ = nullptr;
  std::mutex mutex_;
  std::condition_variable outcomeReady_;
  std::vector<WebJob> submitted_;
  std::vector<WebRequestId> aborted_;
  std::vector<WebOutcome> outcomes_;
  bool stop_ = false;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::thread thread_;
};

}  // namespace engine::detail
