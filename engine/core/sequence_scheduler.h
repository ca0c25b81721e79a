#pragma once
// Resumes suspended sequences at the frame moments they wait for. States live at stable
// addresses, so the queues of the rarer waits hold direct pointers (checked by generation); queues
// keep their storage from frame to frame, so a resume allocates nothing.
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {

class Component;
struct TimeState;

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const TimeState& time) : time_(time) {}
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  SequenceHandle Start(Component& owner, Sequence sequence);
  /// A running sequence (one that stops itself or its object) stops at its next wait.
  void Stop(SequenceHandle handle);
  bool IsRunning(SequenceHandle handle) const { return Get(handle) != nullptr; }
  size_t Count() const { return live_; }

  /// Frame start: sequences that began waiting for the next frame before now become due.
  void BeginFrame();
  /// Frame phase 5: the next frame, elapsed game and real seconds, conditions.
  void RunFrameWaits();
  /// Frame phase 7, after rendering.
  void RunEndOfFrame();
  /// After each physics step.
  void RunFixedStep();

 private:
  using Mark = detail::SequenceMark;
  struct State {
    Sequence::Coro coro;
    Component* owner = nullptr;  // valid: a component stops its sequences before it goes
    uint32_t slot = 0;
    uint32_t generation = 1;
    bool live = false;
    bool hasWaiters = false;
    uint64_t waitSerial = 0;  // frames begun when the wait began
    double deadline = 0.0;
  };
  struct Entry {
    State* state;
    uint32_t generation;
    bool Valid() const { return state->live && state->generation == generation; }
  };

  State* Get(SequenceHandle h) const;
  static SequenceHandle HandleOf(const State& s) { return {s.slot + 1, s.generation}; }
  // Inline: a loop that waits for the next frame again goes straight back into a list; every
  // other outcome (finished, stopped, another wait) takes Settle and the sequence's state.
  void Resume(Sequence::Coro coro) {
    Mark& mark = coro.promise().mark;
    mark.place = Mark::kRunning;
    coro.resume();
    if (mark.place == Mark::kRunning && !coro.done() && coro.promise().wait.kind == WaitKind::NextFrame)
      WaitNextFrame(coro);
    else
      Settle(coro);
  }
  void Settle(Sequence::Coro coro);
  void Enqueue(State& s);
  void WaitNextFrame(Sequence::Coro coro) {
    coro.promise().mark.place = static_cast<uint32_t>(gathering_->size());
    gathering_->push_back(coro);
  }
  void Finish(State* s);
  void RunQueue(std::vector<Entry>& queue);

  const TimeState& time_;
  std::deque<State> states_;  // deque: growing never moves a state
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  uint64_t frameSerial_ = 0;  // frames begun so far; a wait ends in a later frame than it began
  // Next-frame waits, the common case of a loop that runs once a frame: plain coroutine handles in
  // two lists that swap roles each frame, one resumed in order this frame while the other gathers
  // the waits that begin meanwhile. A sequence stopped while it sits in one has its entry cleared
  // (its mark holds the index), so a resume reads the handle, the frame and nothing else.
  std::vector<Sequence::Coro> nextFrame_[2];
  std::vector<Sequence::Coro>* gathering_ = &nextFrame_[0];  // the other one is due
  std::vector<Sequence::Coro>& Due() { return nextFrame_[gathering_ == &nextFrame_[0] ? 1 : 0]; }
  std::vector<Entry> timed_;        // seconds, real seconds, conditions
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> fixed_;
  std::vector<Entry> processing_;
  std::vector<Entry> kept_;
  // Sequences waiting for another one to finish: rare, so kept apart from the hot state.
  std::unordered_map<SequenceHandle, std::vector<SequenceHandle>> waiters_;
};

}  // namespace engine
