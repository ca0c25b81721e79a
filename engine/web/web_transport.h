#pragma once
// What carries a web client's requests: a backend chosen when the run is made (the libcurl plug-in
// on the desktop; a browser's fetch in a web build), behind this one small interface. The client
// hands it jobs on the main thread and takes the outcomes back in its Poll(); a transport may work
// on a thread of its own, but never calls back into the client.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/web/web_request.h"

namespace engine {

struct WebJob {
  WebRequestId id{};
  /// 1, 2, 3... in submission order; a transport starts jobs in this order.
  uint64_t sequence = 0;
  WebRequestDef def{};
};

struct WebOutcome {
  WebRequestId id{};
  bool ok = false;
  /// The reply was larger than the request's cap, by its announced length or by what arrived.
  bool tooLarge = false;
  /// HTTP status; 0 without a response.
  long status = 0;
  /// Empty on success; the cause otherwise ("HTTP 404", a timeout, a refused scheme).
  std::string error{};
  std::vector<std::uint8_t> body{};
};

class WebTransport {
 public:
  virtual ~WebTransport() = default;
  /// Starts the job (in sequence order); its outcome is reported exactly once unless aborted.
  virtual void Submit(WebJob job) = 0;
  /// Stops a job; harmless when it has finished or was never submitted.
  virtual void Abort(WebRequestId id) = 0;
  /// Moves every outcome reported so far into `out`; cheap when there is none.
  virtual void TakeOutcomes(std::vector<WebOutcome>& out) = 0;
  /// Sequence number of the last job whose transfer has begun.
  virtual uint64_t StartedThrough() const = 0;
  /// Blocks until an outcome is waiting or `seconds` pass (tools and tests; a browser may return
  /// at once).
  virtual void WaitForOutcome(double seconds) = 0;
};

/// Makes the transport at the first request, or says why it cannot (every request then fails with
/// that). The default is the platform's: the libcurl plug-in, or a page's fetch.
using WebTransportFactory = std::function<Result<std::unique_ptr<WebTransport>>()>;

}  // namespace engine
