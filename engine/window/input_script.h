#pragma once
// Input scripts: {"events": [{"frame": 12, "event": "tap", "x": 540, "y": 960}, ...]}. Positions
// are screen pixels (origin lower-left) or a named target resolved when the event starts. A
// recording adds "deltas": [0.0169, ...], the real seconds of each frame from frame 0, so a
// headless replay steps the game as the window did, "seed": N, the run's seed, so that its
// random choices repeat too, and "options": {"consent": "ask"}, the run's other choices that a
// replay takes unless its command line says otherwise (text values only).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/vector2.h"

namespace engine {

enum class ScriptEventKind { Down, Move, Up, Tap, Drag, Key, Network, Quit };

struct ScriptPoint {
  /// Empty: use position.
  std::string target;
  Vector2 position{};
};

/// Events start no later than this frame (about 46 hours at 60 frames a second), so frame
/// arithmetic never comes near int's end.
inline constexpr int kMaxScriptFrame = 10'000'000;
/// The longest drag, in frames.
inline constexpr int kMaxDragFrames = 100'000;

struct ScriptEvent {
  int frame = 0;  ///< the frame the event starts, counted from 0
  ScriptEventKind kind = ScriptEventKind::Tap;
  ScriptPoint at{};  ///< down, move, up, tap; the start of a drag
  ScriptPoint to{};  ///< the end of a drag
  int frames = 30;   ///< drag: frames from the press to arriving
  std::string reachable;  ///< network: "none", "carrier" or "local"
};

struct InputScript {
  std::vector<ScriptEvent> events;  ///< in file order
  std::vector<float> deltas;        ///< real seconds of frame 0, 1, ...; empty when the script has none
  std::optional<uint64_t> seed;     ///< the recorded run's seed; none when the script has none
  std::map<std::string, std::string> options;  ///< the recorded run's other choices, by name
};

/// The event type is read from "event" (the trace's name for it) or, as an alias, "type". A point
/// is "x"/"y" fields, a "target" string, or for drags an object, a target string or an [x, y] pair.
/// The error names the file and the place: "FILE: events[3].x: expected a number".
Result<InputScript> ParseInputScript(std::string_view json, const std::string& fileName);
Result<InputScript> LoadInputScript(const std::string& path);
std::string_view ScriptEventKindName(ScriptEventKind kind);

}  // namespace engine
