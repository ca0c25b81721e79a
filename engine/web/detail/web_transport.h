#pragma once
// Internal to engine/web (and its tests): what carries the client's requests. The one transport,
// on libcurl, lives in a plug-in module opened at the first request: libcurl and its TLS,
// Kerberos and LDAP libraries are about 30 shared libraries that a run without a request never needs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/detail/web_job.h"

namespace engine::detail {

class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual void Submit(WebJob job) = 0;
  virtual void Abort(WebRequestId id) = 0;
  /// Moves every outcome reported so far into `out`; cheap when there is none.
  virtual void TakeOutcomes(std::vector<WebOutcome>& out) = 0;
  /// Sequence number of the last job whose transfer has begun.
  virtual uint64_t StartedThrough() const = 0;
  /// Blocks until an outcome is waiting or `seconds` pass.
  virtual void WaitForOutcome(double seconds) = 0;
};

/// The plug-in's factory, a C name so dlsym finds it.
inline constexpr const char* kCreateWebTransportSymbol = "prankpose_create_web_transport";
inline constexpr const char* kWebTransportPluginName = "prankpose_web_curl.so";

/// Opens the plug-in (once per process) and makes a transport; null with the reason in `error`.
std::unique_ptr<WebTransport> CreateWebTransport(std::string* error);

}  // namespace engine::detail
