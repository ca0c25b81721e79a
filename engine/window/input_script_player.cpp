/*
 * Plays script events as window events, one Step a frame. Step first gives out the follow-ups due
 * in pending_, then starts the events whose frame has come; taps, keys and drags put their later
 * parts back into pending_ for coming frames.
 */
#include "engine/window/input_script_player.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/quoted.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {
  // The sort must be stable: a down and a move on the same frame have to stay in file order. Step
  // relies on the sorting, as next_ only goes forward.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

bool InputScriptPlayer::Resolve(const ScriptPoint& p, const Resolver& resolve, Vector2& out, Frame& frame) const {
  if (p.target.empty()) {
    out = p.position;
    return true;
  }
  // Calling an empty std::function throws, so having no resolver is turned into an ordinary error.
  const Result<Vector2> found = resolve ? resolve(p.target) : Fail("not found");
  if (!found.HasError()) {
    out = found.Get();
    return true;
  }
  frame.errors.push_back(fmt::format("target {}: {}", Quoted(p.target), found.GetError()));
  return false;
}

InputScriptPlayer::Frame InputScriptPlayer::Step(int frame, const Resolver& resolve) {
  Frame out;
  // Follow-ups scheduled by earlier events come first: a tap's release precedes a new press.
  auto due = [&] {
    for (auto it = pending_.begin(); it != pending_.end() && it->first <= frame; it = pending_.erase(it)) {
      FollowUp f = it->second;
      if (f.frames == 0) {
        out.events.push_back(f.event);
        continue;
      }
      // A drag of 4 frames started on frame 10 presses there, moves on frames 11 to 14 at 1/4,
      // 2/4, 3/4 and 4/4 of the way, and releases on 15. After a skipped frame, the loop also
      // reaches the entries it adds itself, while they are due.
      out.events.push_back(
          {WindowEventType::PointerMove, Vector2::LerpUnclamped(f.from, f.to, float(f.step) / float(f.frames))});
      // The next move (or the release) joins the queue behind what is already due at its frame.
      if (f.step++ < f.frames)
        Schedule(it->first + 1, f);
      else
        Schedule(it->first + 1, {{WindowEventType::PointerUp, f.to}});
    }
  };
  due();
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    Vector2 a, b;
    switch (e.kind) {
      case ScriptEventKind::Down:
      case ScriptEventKind::Move:
      case ScriptEventKind::Up:
        // This leaves only the switch; next_ still advances, so an unresolved event is not tried
        // again.
        if (!Resolve(e.at, resolve, a, out)) break;
        out.events.push_back({e.kind == ScriptEventKind::Down   ? WindowEventType::PointerDown
                              : e.kind == ScriptEventKind::Move ? WindowEventType::PointerMove
                                                                : WindowEventType::PointerUp,
                              a});
        break;
      case ScriptEventKind::Tap:
        if (!Resolve(e.at, resolve, a, out)) break;
        out.events.push_back({WindowEventType::PointerDown, a});
        // Counted from the frame being played, not from e.frame, so even a late tap stays pressed
        // until a later Step.
        Schedule(frame + 1, {{WindowEventType::PointerUp, a}});
        break;
      case ScriptEventKind::Drag:
        // Both ends are resolved before the press, so a bad end leaves no pointer held down, and a
        // target that moves later is not followed.
        if (!Resolve(e.at, resolve, a, out) || !Resolve(e.to, resolve, b, out)) break;
        out.events.push_back({WindowEventType::PointerDown, a});
        Schedule(frame + 1, {.from = a, .to = b, .step = 1, .frames = e.frames});
        break;
      case ScriptEventKind::Key:
        out.events.push_back({WindowEventType::BackDown});
        Schedule(frame + 1, {{WindowEventType::BackUp}});
        break;
      case ScriptEventKind::Network:
        // With several network events in one Step, the last one stands.
        out.network = e.reachable;
        break;
      case ScriptEventKind::Quit:
        out.events.push_back({WindowEventType::Quit});
        break;
    }
  }
  return out;
}

}  // namespace engine
