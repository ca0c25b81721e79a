#pragma once
// The browser build's web transport: the page's fetch(), behind the same interface as the
// desktop's libcurl plug-in. The browser does the transfers off the main thread by itself; their
// outcomes arrive between frames and wait here for the client's Poll.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/web_transport.h"

extern "C" void prankpose_fetch_done(int owner, int key, int ok, int status, char* error, std::uint8_t* body,
                                     int length);

namespace engine {

class FetchTransport final : public WebTransport {
 public:
  FetchTransport();
  /// Aborts what still runs; its outcomes never arrive.
  ~FetchTransport() override;
  FetchTransport(const FetchTransport&) = delete;
  FetchTransport& operator=(const FetchTransport&) = delete;

  void Submit(WebJob job) override;
  void Abort(WebRequestId id) override;
  void TakeOutcomes(std::vector<WebOutcome>& out) override;
  uint64_t StartedThrough() const override { return startedThrough_; }
  /// A page cannot block: outcomes arrive between frames, so this returns at once.
  void WaitForOutcome(double) override {}

 private:
  friend void ::prankpose_fetch_done(int, int, int, int, char*, std::uint8_t*, int);
  struct Running {
    WebRequestId id;
    std::string url;
  };
  void Finish(int key, bool ok, int status, std::string_view error, const std::uint8_t* body, size_t length);

  int number_ = 0;  ///< this transport's number for the page's callbacks
  int nextKey_ = 0;
  std::map<int, Running> running_;  ///< by the page's key
  std::vector<WebOutcome> outcomes_;
  uint64_t startedThrough_ = 0;
};

}  // namespace engine
