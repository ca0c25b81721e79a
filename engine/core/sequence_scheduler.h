#pragma once
// Resumes suspended sequences at the frame moments they wait for. Queues keep their storage from
// frame to frame, so a resume allocates nothing.
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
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
  bool IsRunning(SequenceHandle handle) const { return states_.Contains(handle); }
  size_t Count() const { return states_.Size(); }

  /// Frame phase 5: next frame, elapsed game and real seconds, conditions.
  void RunFrameWaits();
  /// Frame phase 7, after rendering.
  void RunEndOfFrame();
  /// After each physics step.
  void RunFixedStep();

 private:
  struct State {
    Sequence::Coro coro;
    Component* owner = nullptr;  // valid: a component stops its sequences before it goes
    bool running = false;
    bool stopRequested = false;
    bool hasWaiters = false;
    uint64_t waitFrame = 0;
    double deadline = 0.0;
  };
  void Resume(SequenceHandle h) {
    if (State* s = states_.Get(h)) Resume(h, s);
  }
  void Resume(SequenceHandle h, State* s);
  void Enqueue(SequenceHandle h, State& s);
  void Finish(SequenceHandle h);
  bool Ready(State& s);
  void RunQueue(std::vector<SequenceHandle>& queue, bool checkReady);

  const TimeState& time_;
  HandlePool<SequenceTag, State> states_;
  std::vector<SequenceHandle> frameQueue_;
  std::vector<SequenceHandle> endOfFrameQueue_;
  std::vector<SequenceHandle> fixedQueue_;
  std::vector<SequenceHandle> processing_;
  std::vector<SequenceHandle> kept_;
  // Sequences waiting for another one to finish: rare, so kept apart from the hot state.
  std::unordered_map<SequenceHandle, std::vector<SequenceHandle>> waiters_;
};

}  // namespace engine
