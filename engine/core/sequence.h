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

/// What a suspended sequence waits for; written by the awaiter, read by the scheduler. Sixteen
/// bytes of plain data: a condition or another sequence's handle stays in the awaiter, which
/// lives in the coroutine frame for as long as the sequence is suspended on it, and `payload`
/// points there. Small frames matter: thousands are resumed every frame.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  float seconds = 0.0f;
  const void* payload = nullptr;  ///< Until: the std::function<bool()>; Other: the SequenceHandle

  const std::function<bool()>* Condition() const { return static_cast<const std::function<bool()>*>(payload); }
  SequenceHandle Other() const { return payload ? *static_cast<const SequenceHandle*>(payload) : SequenceHandle{}; }
};

namespace detail {
/// The scheduler's notes on one sequence, kept in its coroutine frame: a resume reads and writes
/// that frame anyway, so resuming a next-frame loop touches no other memory of the sequence.
/// Eight bytes, so a simple loop's frame still fits 64.
struct SequenceMark {
  static constexpr uint32_t kIdle = 0xffffffffu;           ///< in no next-frame list, not running
  static constexpr uint32_t kRunning = 0xfffffffeu;        ///< resumed now (or one it started is)
  static constexpr uint32_t kStopRequested = 0xfffffffdu;  ///< stopped while running: ends at its wait
  uint32_t state = 0;      ///< index of the sequence's state in the scheduler
  uint32_t place = kIdle;  ///< one of the above, or its index in one of the two next-frame lists
};
}  // namespace detail

class Sequence {
 public:
  struct promise_type {
    WaitRequest wait;
    detail::SequenceMark mark;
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
/// Awaiter of a wait that needs nothing but its kind: it carries no state, so it adds next to
/// nothing to the coroutine frame.
template <WaitKind Kind>
struct KindAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
    h.promise().wait = {Kind, 0.0f, nullptr};
  }
  void await_resume() const noexcept {}
};
/// The same for a wait of some seconds, which it carries.
template <WaitKind Kind>
struct SecondsAwaiter {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
    h.promise().wait = {Kind, seconds, nullptr};
  }
  void await_resume() const noexcept {}
};
struct ConditionAwaiter {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
    h.promise().wait = {WaitKind::Until, 0.0f, &condition};
  }
  void await_resume() const noexcept {}
};
struct OtherAwaiter {
  SequenceHandle other;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
    h.promise().wait = {WaitKind::Other, 0.0f, &other};
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the sequence phase of the next frame.
struct NextFrame {
  detail::KindAwaiter<WaitKind::NextFrame> operator co_await() const { return {}; }
};
/// Resumes after rendering of this frame (the next one when already past it).
struct EndOfFrame {
  detail::KindAwaiter<WaitKind::EndOfFrame> operator co_await() const { return {}; }
};
/// Resumes after the next physics step.
struct NextFixedStep {
  detail::KindAwaiter<WaitKind::FixedStep> operator co_await() const { return {}; }
};
/// Game seconds: scaled by the time scale, stands still at 0. Zero still yields one frame.
/// A value type, so one wait object may be kept and awaited many times.
struct WaitSeconds {
  float seconds = 0.0f;
  detail::SecondsAwaiter<WaitKind::Seconds> operator co_await() const { return {seconds}; }
};
/// Real (unscaled) seconds.
struct WaitRealSeconds {
  float seconds = 0.0f;
  detail::SecondsAwaiter<WaitKind::RealSeconds> operator co_await() const { return {seconds}; }
};
/// Checked once per frame in the sequence phase, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  detail::ConditionAwaiter operator co_await() const { return {condition}; }
};
/// Resumes when another sequence finishes or is stopped; at once when it already has.
struct WaitFor {
  SequenceHandle other;
  detail::OtherAwaiter operator co_await() const { return {other}; }
};

}  // namespace engine
