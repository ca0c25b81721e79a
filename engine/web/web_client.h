#pragma once
// Web requests that run in the background and are polled on the main thread, like the frame
// loop's other services: send, then once per frame Poll() and ask IsDone().
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/web_request.h"
#include "engine/web/web_transport.h"

namespace engine {

struct WebClientDef {
  /// What carries the requests, made at the first one; default empty: the platform's (the libcurl
  /// plug-in, a page's fetch).
  WebTransportFactory transport{};
};

class WebClient {
 public:
  explicit WebClient(WebClientDef def = {});
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  /// Queues the request; its outcome arrives through Poll(). Never a null id: a malformed
  /// address fails like any other request.
  WebRequestId Send(WebRequestDef def);
  WebRequestId Get(std::string_view url) { return Send({.url = std::string(url)}); }
  WebRequestId PostForm(std::string_view url, std::vector<std::pair<std::string, std::string>> form) {
    return Send({.url = std::string(url), .method = WebMethod::PostForm, .form = std::move(form)});
  }

  /// Main thread, once per frame: applies what the worker finished and traces `web_request`.
  void Poll();
  /// Blocks up to `seconds` until `id` is done, polling meanwhile (tools, tests, benchmarks).
  bool WaitFor(WebRequestId id, double seconds);

  /// Cancelled for a null or released id.
  WebRequestState State(WebRequestId id) const;
  /// Done, Failed or Cancelled.
  bool IsDone(WebRequestId id) const;
  /// Empty while running and after success; the cause after a failure ("HTTP 404", a timeout).
  std::string_view Error(WebRequestId id) const;
  /// The body received (also for an HTTP error status); empty until done.
  std::string_view Text(WebRequestId id) const;
  std::span<const std::uint8_t> Bytes(WebRequestId id) const;
  /// HTTP status code; 0 before a response or without one.
  long Status(WebRequestId id) const;
  /// Failed because the reply was larger than its cap: asking again gets the same reply.
  bool TooLarge(WebRequestId id) const;

  /// Stops a queued or running request (it reads Cancelled at once); harmless when finished.
  void Abort(WebRequestId id);
  /// Forgets the request and its body; aborts it first when it still runs.
  void Release(WebRequestId id);
  std::size_t LiveRequests() const { return requests_.Size(); }

 private:
  struct Record {
    std::string url;
    int attempt = 1;
    uint64_t sequence = 0;
    WebRequestState state = WebRequestState::Queued;
    long status = 0;
    bool tooLarge = false;
    std::string error;
    std::vector<std::uint8_t> body;
  };
  const Record* Find(WebRequestId id, std::string_view call) const;
  void Complete(Record& r, WebOutcome&& outcome);

  HandlePool<WebRequestTag, Record> requests_;
  std::map<std::string, int, std::less<>> attempts_;
  uint64_t sequence_ = 0;
  /// The worker's progress as of the last Poll: queued requests up to here are running.
  uint64_t startedThrough_ = 0;
  WebTransportFactory makeTransport_;
  std::unique_ptr<WebTransport> worker_;  ///< made at the first request
};

}  // namespace engine
