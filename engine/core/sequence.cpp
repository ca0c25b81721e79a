#include "engine/core/sequence.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  // Exceptions never cross into the frame loop: report and let the sequence finish.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("timed sequence ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("timed sequence ended by an unknown exception");
  }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (coro_) coro_.destroy();
    coro_ = std::exchange(o.coro_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (coro_) coro_.destroy();
}

}  // namespace engine
