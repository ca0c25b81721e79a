#pragma once
// Internal to engine/web (and its tests): what the client hands its worker and gets back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/web/web_request.h"

namespace engine::detail {

struct WebJob {
  WebRequestId id{};
  /// 1, 2, 3... in submission order; the worker starts jobs in this order.
  uint64_t sequence = 0;
  WebRequestDef def{};
};

struct WebOutcome {
  WebRequestId id{};
  bool ok = false;
  /// The reply was larger than the request's cap, by its announced length or by what arrived.
  bool tooLarge = false;
  long status = 0;
  std::string error{};
  std::vector<std::uint8_t> body{};
};

}  // namespace engine::detail
