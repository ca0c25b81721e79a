#pragma once
// A web transport that never answers: every request stays in flight until it is aborted. It notes
// what reached it in a log that the test keeps, so a test can tell whether a request was released
// while its client still lived (a release on an ended client never reaches the transport).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/web_client.h"
#include "engine/web/web_transport.h"

namespace engine::test {

struct HeldTransportLog {
  std::vector<WebRequestId> submitted;
  std::vector<WebRequestId> aborted;
  bool ended = false;  ///< the transport (and so its client) has gone
  std::function<void()> onEnd{};  ///< called as the transport ends

  bool WasAborted(WebRequestId id) const {
    for (WebRequestId a : aborted)
      if (a == id) return true;
    return false;
  }
};

class HeldTransport final : public WebTransport {
 public:
  explicit HeldTransport(std::shared_ptr<HeldTransportLog> log) : log_(std::move(log)) {}
  ~HeldTransport() override {
    log_->ended = true;
    if (log_->onEnd) log_->onEnd();
  }

  void Submit(WebJob job) override { log_->submitted.push_back(job.id); }
  void Abort(WebRequestId id) override { log_->aborted.push_back(id); }
  void TakeOutcomes(std::vector<WebOutcome>&) override {}
  uint64_t StartedThrough() const override { return 0; }
  void WaitForOutcome(double) override {}

 private:
  std::shared_ptr<HeldTransportLog> log_;
};

/// A web client definition whose requests never finish.
inline WebClientDef HeldWeb(std::shared_ptr<HeldTransportLog> log) {
  return {.transport = [log]() -> Result<std::unique_ptr<WebTransport>> { return std::make_unique<HeldTransport>(log); }};
}

}  // namespace engine::test
