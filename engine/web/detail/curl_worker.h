#pragma once
// Internal to the web transport plug-in: one thread that drives every transfer through a libcurl
// multi handle and hands outcomes back through a locked queue. Only the plug-in module links it.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/web_transport.h"

namespace engine::detail {

class CurlWorker final : public WebTransport {
 public:
  CurlWorker();
  ~CurlWorker() override;
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  void Submit(WebJob job) override;
  void Abort(WebRequestId id) override;
  void TakeOutcomes(std::vector<WebOutcome>& out) override;
  uint64_t StartedThrough() const override { return startedThrough_.load(std::memory_order_acquire); }
  void WaitForOutcome(double seconds) override;

 private:
  struct Transfer;
  void Run();
  /// True when a job came within a short spin after the last transfer ended.
  bool SpinForJob() const;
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
  std::atomic<bool> jobWaiting_{false};  // set by Submit, so a worker that just finished sees it without sleeping
  std::atomic<uint64_t> startedThrough_{0};
  std::vector<std::unique_ptr<Transfer>> transfers_;
  /// Finished easy handles kept for reuse (their buffers and state survive a reset).
  std::vector<void*> idle_;
  std::thread thread_;
};

}  // namespace engine::detail
