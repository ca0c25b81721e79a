#include "engine/core/sequence_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

SequenceScheduler::~SequenceScheduler() {
  states_.ForEach([](SequenceHandle, State& s) {
    if (s.coro) s.coro.destroy();
  });
}

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
  if (!sequence.Valid()) return {};
  State state;
  state.coro = sequence.Release();
  state.owner = &owner;
  SequenceHandle h = states_.Insert(std::move(state));
  owner.sequences_.push_back(h);
  Resume(h);
  // It may have finished within its first part; the handle then simply reads as stopped.
  return h;
}

void SequenceScheduler::Enqueue(SequenceHandle h, State& s) {
  WaitRequest& w = s.coro.promise().wait;
  s.waitFrame = time_.frameCount;
  switch (w.kind) {
    case WaitKind::EndOfFrame: endOfFrameQueue_.push_back(h); break;
    case WaitKind::FixedStep: fixedQueue_.push_back(h); break;
    case WaitKind::Seconds:
      s.deadline = time_.time + w.seconds;
      frameQueue_.push_back(h);
      break;
    case WaitKind::RealSeconds:
      s.deadline = time_.realtimeSinceStartup + w.seconds;
      frameQueue_.push_back(h);
      break;
    case WaitKind::Other:
      if (State* other = states_.Get(w.other); other && !(w.other == h)) {
        other->hasWaiters = true;
        waiters_[w.other].push_back(h);
      } else {
        // Already finished: go on next frame, so a loop over finished sequences cannot spin.
        w.kind = WaitKind::NextFrame;
        frameQueue_.push_back(h);
      }
      break;
    case WaitKind::NextFrame:
    case WaitKind::Until:
    case WaitKind::None: frameQueue_.push_back(h); break;
  }
}

bool SequenceScheduler::Ready(State& s) {
  const WaitRequest& w = s.coro.promise().wait;
  bool laterFrame = s.waitFrame < time_.frameCount;
  switch (w.kind) {
    case WaitKind::Seconds: return laterFrame && time_.time >= s.deadline;
    case WaitKind::RealSeconds: return laterFrame && time_.realtimeSinceStartup >= s.deadline;
    case WaitKind::Until: return laterFrame && (!w.condition || (*w.condition)());
    default: return laterFrame;
  }
}

void SequenceScheduler::Resume(SequenceHandle h, State* s) {
  const void* storage = states_.StorageAddress();
  s->running = true;
  s->coro.resume();
  if (storage != states_.StorageAddress()) s = states_.Get(h);  // the pool grew while it ran
  s->running = false;
  if (s->stopRequested || s->coro.done()) {
    Finish(h);
    return;
  }
  Enqueue(h, *s);
}

void SequenceScheduler::RunQueue(std::vector<SequenceHandle>& queue, bool checkReady) {
  // Entries queued while this runs wait for the next round; entries not ready keep their place.
  processing_.swap(queue);
  for (SequenceHandle h : processing_) {
    State* s = states_.Get(h);
    if (!s) continue;
    if (checkReady && !Ready(*s)) {
      kept_.push_back(h);
      continue;
    }
    Resume(h, s);
  }
  processing_.clear();
  if (!kept_.empty()) {
    kept_.insert(kept_.end(), queue.begin(), queue.end());
    queue.swap(kept_);
    kept_.clear();
  }
}

void SequenceScheduler::RunFrameWaits() { RunQueue(frameQueue_, true); }
void SequenceScheduler::RunEndOfFrame() { RunQueue(endOfFrameQueue_, false); }
void SequenceScheduler::RunFixedStep() { RunQueue(fixedQueue_, false); }

void SequenceScheduler::Stop(SequenceHandle h) {
  State* s = states_.Get(h);
  if (!s) return;
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  Finish(h);
}

void SequenceScheduler::Finish(SequenceHandle h) {
  State* s = states_.Get(h);
  if (!s) return;
  s->coro.destroy();
  auto& owned = s->owner->sequences_;
  if (auto it = std::find(owned.begin(), owned.end(), h); it != owned.end()) {
    *it = owned.back();
    owned.pop_back();
  }
  std::vector<SequenceHandle> waiters;
  if (s->hasWaiters) {
    auto it = waiters_.find(h);
    waiters = std::move(it->second);
    waiters_.erase(it);
  }
  states_.Erase(h);
  for (SequenceHandle w : waiters) Resume(w);
}

}  // namespace engine
