#pragma once
// Plays an input script frame by frame as window events, so the frame loop feeds them through the
// very path a real mouse or finger takes.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/input_script.h"
#include "engine/window/window_event.h"

namespace engine {

class InputScriptPlayer {
 public:
  /// Screen pixels of a named target; false with the reason when it does not exist or is not shown.
  using Resolver = std::function<bool(const std::string& target, Vector2& out, std::string& whyNot)>;

  struct Frame {
    std::vector<WindowEvent> events;  ///< pointer, back-key and quit events of this frame, in order
    std::vector<std::string> errors;  ///< targets that could not be resolved (the events are skipped)
    std::optional<std::string> network;  ///< reachability from this frame on
  };

  explicit InputScriptPlayer(std::vector<ScriptEvent> events);

  /// Call once per frame with increasing frame numbers (a skipped frame's events come late, in order).
  Frame Step(int frame, const Resolver& resolve);
  /// Every event has started and every follow-up (tap release, drag moves) has been given out.
  bool Finished() const { return next_ == events_.size() && pending_.empty(); }

 private:
  void Schedule(int frame, WindowEvent e) { pending_.emplace(frame, e); }
  bool Resolve(const ScriptPoint& p, const Resolver& resolve, Vector2& out, Frame& frame) const;

  std::vector<ScriptEvent> events_;  ///< stable-sorted by frame
  size_t next_ = 0;
  std::multimap<int, WindowEvent> pending_;  ///< equal frames keep insertion order
};

}  // namespace engine
