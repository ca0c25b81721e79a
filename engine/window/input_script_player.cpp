#include "engine/window/input_script_player.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

bool InputScriptPlayer::Resolve(const ScriptPoint& p, const Resolver& resolve, Vector2& out, Frame& frame) const {
  if (p.target.empty()) {
    out = p.position;
    return true;
  }
  std::string why;
  if (resolve && resolve(p.target, out, why)) return true;
  frame.errors.push_back(fmt::format("target \"{}\": {}", p.target, why.empty() ? "not found" : why));
  return false;
}

InputScriptPlayer::Frame InputScriptPlayer::Step(int frame, const Resolver& resolve) {
  Frame out;
  // Follow-ups scheduled by earlier events come first: a tap's release precedes a new press.
  auto due = [&] {
    for (auto it = pending_.begin(); it != pending_.end() && it->first <= frame; it = pending_.erase(it))
      out.events.push_back(it->second);
  };
  due();
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    Vector2 a, b;
    switch (e.kind) {
      case ScriptEventKind::Down:
      case ScriptEventKind::Move:
      case ScriptEventKind::Up:
        if (!Resolve(e.at, resolve, a, out)) break;
        out.events.push_back({e.kind == ScriptEventKind::Down   ? WindowEventType::PointerDown
                              : e.kind == ScriptEventKind::Move ? WindowEventType::PointerMove
                                                                : WindowEventType::PointerUp,
                              a});
        break;
      case ScriptEventKind::Tap:
        if (!Resolve(e.at, resolve, a, out)) break;
        out.events.push_back({WindowEventType::PointerDown, a});
        Schedule(frame + 1, {WindowEventType::PointerUp, a});
        break;
      case ScriptEventKind::Drag:
        if (!Resolve(e.at, resolve, a, out) || !Resolve(e.to, resolve, b, out)) break;
        out.events.push_back({WindowEventType::PointerDown, a});
        for (int k = 1; k <= e.frames; ++k)
          Schedule(frame + k, {WindowEventType::PointerMove, Vector2::LerpUnclamped(a, b, float(k) / float(e.frames))});
        Schedule(frame + e.frames + 1, {WindowEventType::PointerUp, b});
        break;
      case ScriptEventKind::Key:
        out.events.push_back({WindowEventType::BackDown});
        Schedule(frame + 1, {WindowEventType::BackUp});
        break;
      case ScriptEventKind::Network:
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
