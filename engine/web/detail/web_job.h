#pragma once
// Internal to engine/web (and its tests): what the client hands its worker and gets back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/web/web_request.h"

namespace engine::detail {

struct WebJob {
  WebRequestId id{};
  WebRequestDef def{};
};

struct WebOutcome {
  WebRequestId id{};
  /// Started: the transfer began (only `id` is meaningful); else it ended.
  bool started = false;
  bool ok = false;
  long status = 0;
  std::string error{};
  std::vector<std::uint8_t> body{};
};

}  // namespace engine::detail
