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
  /// Screen pixels of a named target, or why not when it does not exist or is not shown.
  using Resolver = std::function<Result<Vector2>(const std::string& target)>;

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
  /// Follow-ups waiting for their frame: one per tap, key or drag in progress, however long the drag.
  size_t Scheduled() const { return pending_.size(); }

 private:
  /// A release to give out, or the `step`-th of a drag's `frames` moves from `from` to `to`.
  struct FollowUp {
    WindowEvent event{};
    Vector2 from{}, to{};
    int step = 0;
    int frames = 0;  ///< 0: not a drag move
  };

  void Schedule(int frame, FollowUp f) { pending_.emplace(frame, f); }
  bool Resolve(const ScriptPoint& p, const Resolver& resolve, Vector2& out, Frame& frame) const;

  std::vector<ScriptEvent> events_;  ///< stable-sorted by frame
  size_t next_ = 0;
  /// Equal frames keep insertion order. A drag holds one entry that moves on a frame at a time,
  /// so a long drag costs no more than a short one.
  std::multimap<int, FollowUp> pending_;
};

}  // namespace engine
