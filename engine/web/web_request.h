#pragma once
// What one web request asks for, and the states it passes through.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

struct WebRequestTag;
using WebRequestId = Handle<WebRequestTag>;

/// Queued -> Running -> Done | Failed; Cancelled from Queued or Running by Abort.
enum class WebRequestState { Queued, Running, Done, Failed, Cancelled };
std::string_view WebRequestStateName(WebRequestState state);

enum class WebMethod { Get, PostForm };

struct WebRequestDef {
  /// http:// or https:// address; other schemes fail at once.
  std::string url{};
  /// Default Get.
  WebMethod method = WebMethod::Get;
  /// Name-value pairs sent url-encoded with PostForm; default empty.
  std::vector<std::pair<std::string, std::string>> form{};
  /// Whole request, connect to last byte, in seconds; default 30.
  double timeoutSeconds = 30.0;
  /// Seconds to establish the connection; default 10.
  double connectTimeoutSeconds = 10.0;
  /// Redirects followed before failing; default 5, 0 refuses any redirect.
  int maxRedirects = 5;
  /// Largest body accepted, in bytes; default 64 MiB. A bigger one fails without being stored: at
  /// its headers when it announces its length, else once the cap is passed (WebClient::TooLarge).
  std::size_t maxBodyBytes = std::size_t{64} << 20;
};

}  // namespace engine
