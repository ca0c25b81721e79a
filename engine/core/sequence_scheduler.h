#pragma once
// Resumes suspended sequences at the frame moments they wait for. States live at stable
// addresses, so queues hold direct pointers (checked by generation); queues keep their storage
// from frame to frame, so a resume allocates nothing.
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
  struct State {
    Sequence::Coro coro;
    Component* owner = nullptr;  // valid: a component stops its sequences before it goes
    uint32_t slot = 0;
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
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
  void Resume(State* s);
  void Enqueue(State& s);
  void Finish(State* s);
  void RunQueue(std::vector<Entry>& queue);

  const TimeState& time_;
  std::deque<State> states_;  // deque: growing never moves a state
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  uint64_t frameSerial_ = 0;  // frames begun so far; a wait ends in a later frame than it began
  std::vector<Entry> due_;          // next-frame waits that are due this frame
  std::vector<Entry> incoming_;     // next-frame waits that begin this frame
  std::vector<Entry> timed_;        // seconds, real seconds, conditions
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> fixed_;
  std::vector<Entry> processing_;
  std::vector<Entry> kept_;
  // Sequences waiting for another one to finish: rare, so kept apart from the hot state.
  std::unordered_map<SequenceHandle, std::vector<SequenceHandle>> waiters_;
};

}  // namespace engine
