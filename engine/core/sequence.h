#pragma once
// Timed sequences: C++20 coroutines started on a component, resumed by the frame loop after a wait.
//
//   Sequence Door::Open() {
//     co_await WaitSeconds{0.5f};          // game time: stands still at time scale 0
//     while (angle_ < 90) { angle_ += 1; co_await NextFrame{}; }
//   }
//   handle_ = StartSequence(Open());
#include <coroutine>
#include <functional>

#include "engine/core/detail/frame_pool.h"
#include "engine/core/handle.h"

namespace engine {

struct SequenceTag;
using SequenceHandle = Handle<SequenceTag>;

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until, Other };

/// What a suspended sequence waits for; written by the awaitable, read by the scheduler. Plain
/// data, so setting it on every wait costs nothing; a condition lives in the awaiter, which stays
/// in the coroutine frame for as long as the sequence is suspended on it.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  float seconds = 0.0f;
  const std::function<bool()>* condition = nullptr;
  SequenceHandle other;
};

class Sequence {
 public:
  struct promise_type {
    WaitRequest wait;
    Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(size_t size) { return detail::AllocateSequenceFrame(size); }
    static void operator delete(void* frame, size_t size) noexcept { detail::FreeSequenceFrame(frame, size); }
  };
  using Coro = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Coro h) : coro_(h) {}
  Sequence(Sequence&& o) noexcept : coro_(std::exchange(o.coro_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  /// Hands the coroutine to the scheduler.
  Coro Release() { return std::exchange(coro_, {}); }
  bool Valid() const { return static_cast<bool>(coro_); }

 private:
  Coro coro_;
};

namespace detail {
inline WaitRequest MakeWait(WaitKind kind, float seconds = 0.0f) {
  WaitRequest w;
  w.kind = kind;
  w.seconds = seconds;
  return w;
}
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept { h.promise().wait = request; }
  void await_resume() const noexcept {}
};
struct ConditionAwaiter {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept {
    h.promise().wait = MakeWait(WaitKind::Until);
    h.promise().wait.condition = &condition;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the sequence phase of the next frame.
struct NextFrame {
  detail::WaitAwaiter operator co_await() const { return {detail::MakeWait(WaitKind::NextFrame)}; }
};
/// Resumes after rendering of this frame (the next one when already past it).
struct EndOfFrame {
  detail::WaitAwaiter operator co_await() const { return {detail::MakeWait(WaitKind::EndOfFrame)}; }
};
/// Resumes after the next physics step.
struct NextFixedStep {
  detail::WaitAwaiter operator co_await() const { return {detail::MakeWait(WaitKind::FixedStep)}; }
};
/// Game seconds: scaled by the time scale, stands still at 0. Zero still yields one frame.
/// A value type, so one wait object may be kept and awaited many times.
struct WaitSeconds {
  float seconds = 0.0f;
  detail::WaitAwaiter operator co_await() const { return {detail::MakeWait(WaitKind::Seconds, seconds)}; }
};
/// Real (unscaled) seconds.
struct WaitRealSeconds {
  float seconds = 0.0f;
  detail::WaitAwaiter operator co_await() const { return {detail::MakeWait(WaitKind::RealSeconds, seconds)}; }
};
/// Checked once per frame in the sequence phase, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  detail::ConditionAwaiter operator co_await() const { return {condition}; }
};
/// Resumes when another sequence finishes or is stopped; at once when it already has.
struct WaitFor {
  SequenceHandle other;
  detail::WaitAwaiter operator co_await() const {
    WaitRequest w = detail::MakeWait(WaitKind::Other);
    w.other = other;
    return {w};
  }
};

}  // namespace engine
