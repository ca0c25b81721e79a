#include "engine/core/sequence_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

SequenceScheduler::~SequenceScheduler() {
  for (State& s : states_)
    if (s.live) s.coro.destroy();
}

SequenceScheduler::State* SequenceScheduler::Get(SequenceHandle h) const {
  if (h.index == 0 || h.index > states_.size()) return nullptr;
  const State& s = states_[h.index - 1];
  return (s.live && s.generation == h.generation) ? const_cast<State*>(&s) : nullptr;
}

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
  if (!sequence.Valid()) return {};
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(states_.size());
    states_.emplace_back();
  }
  State& s = states_[slot];
  s.slot = slot;
  s.coro = sequence.Release();
  s.owner = &owner;
  s.live = true;
  s.hasWaiters = false;
  s.coro.promise().mark.state = slot;
  ++live_;
  SequenceHandle h{slot + 1, s.generation};
  owner.sequences_.push_back(h);
  Resume(s.coro);
  // It may have finished within its first part; the handle then simply reads as stopped.
  return h;
}

void SequenceScheduler::Enqueue(State& s) {
  WaitRequest& w = s.coro.promise().wait;
  Entry e{&s, s.generation};
  s.waitSerial = frameSerial_;
  switch (w.kind) {
    case WaitKind::EndOfFrame: endOfFrame_.push_back(e); break;
    case WaitKind::FixedStep: fixed_.push_back(e); break;
    case WaitKind::Seconds:
      s.deadline = time_.time + w.seconds;
      timed_.push_back(e);
      break;
    case WaitKind::RealSeconds:
      s.deadline = time_.realtimeSinceStartup + w.seconds;
      timed_.push_back(e);
      break;
    case WaitKind::Until: timed_.push_back(e); break;
    case WaitKind::Other:
      if (State* other = Get(w.Other()); other && other != &s) {
        other->hasWaiters = true;
        waiters_[w.Other()].push_back(HandleOf(s));
        break;
      }
      // Already finished: go on next frame, so a loop over finished sequences cannot spin.
      w.kind = WaitKind::NextFrame;
      WaitNextFrame(s.coro);
      break;
    case WaitKind::NextFrame:
    case WaitKind::None: WaitNextFrame(s.coro); break;
  }
}

void SequenceScheduler::Settle(Sequence::Coro coro) {
  Mark& mark = coro.promise().mark;
  if (mark.place == Mark::kStopRequested || coro.done()) {
    Finish(&states_[mark.state]);
    return;
  }
  mark.place = Mark::kIdle;
  Enqueue(states_[mark.state]);
}

void SequenceScheduler::BeginFrame() {
  // The list that becomes the gathering one is empty: the last sequence phase resumed all of it.
  gathering_ = &Due();
  ++frameSerial_;
}

void SequenceScheduler::RunFrameWaits() {
  // Nothing joins the due list while it runs (new waits gather in the other one), so it never
  // moves; a resumed sequence may stop one further on, which clears that entry.
  std::vector<Sequence::Coro>& due = Due();
  for (Sequence::Coro *it = due.data(), *end = it + due.size(); it != end; ++it)
    if (Sequence::Coro coro = *it) Resume(coro);
  due.clear();

  // Timed waits and conditions: checked from the frame after they began; not-ready ones keep their place.
  processing_.swap(timed_);
  for (Entry e : processing_) {
    if (!e.Valid()) continue;
    State& s = *e.state;
    const WaitRequest& w = s.coro.promise().wait;
    bool ready = s.waitSerial < frameSerial_;
    if (ready && w.kind == WaitKind::Seconds) ready = time_.time >= s.deadline;
    if (ready && w.kind == WaitKind::RealSeconds) ready = time_.realtimeSinceStartup >= s.deadline;
    if (ready && w.kind == WaitKind::Until) ready = !w.Condition() || (*w.Condition())();
    if (ready)
      Resume(s.coro);
    else
      kept_.push_back(e);
  }
  processing_.clear();
  kept_.insert(kept_.end(), timed_.begin(), timed_.end());
  timed_.swap(kept_);
  kept_.clear();
}

void SequenceScheduler::RunQueue(std::vector<Entry>& queue) {
  // Entries queued while this runs wait for the next round.
  processing_.swap(queue);
  for (Entry e : processing_)
    if (e.Valid()) Resume(e.state->coro);
  processing_.clear();
}

void SequenceScheduler::RunEndOfFrame() { RunQueue(endOfFrame_); }
void SequenceScheduler::RunFixedStep() { RunQueue(fixed_); }

void SequenceScheduler::Stop(SequenceHandle h) {
  State* s = Get(h);
  if (!s) return;
  Mark& mark = s->coro.promise().mark;
  if (mark.place == Mark::kRunning) {
    mark.place = Mark::kStopRequested;
    return;
  }
  Finish(s);
}

void SequenceScheduler::Finish(State* s) {
  SequenceHandle h = HandleOf(*s);
  if (const uint32_t place = s->coro.promise().mark.place; place < Mark::kStopRequested)
    for (std::vector<Sequence::Coro>& list : nextFrame_)
      if (place < list.size() && list[place] == s->coro) list[place] = {};
  s->coro.destroy();
  s->coro = {};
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
  s->live = false;
  ++s->generation;
  free_.push_back(h.index - 1);
  --live_;
  for (SequenceHandle w : waiters)
    if (State* ws = Get(w)) Resume(ws->coro);
}

}  // namespace engine
