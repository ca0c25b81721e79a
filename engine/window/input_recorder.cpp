/*
 * Collects a run's window events as script events and renders them as the JSON that
 * ParseInputScript reads. Record is called as events happen and keeps a held flag between calls;
 * ToJson writes the events in call order, then the seed, options and deltas where there are some,
 * and Save puts that text in a file.
 */
#include "engine/window/input_recorder.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/trace.h"

namespace engine {

void InputRecorder::Record(int frame, const WindowEvent& e) {
  ScriptEvent s;
  s.frame = frame;
  // Copied for all kinds, but ToJson writes it only for down, move and up.
  s.at.position = e.position;
  switch (e.type) {
    case WindowEventType::PointerDown:
      held_ = true;
      s.kind = ScriptEventKind::Down;
      break;
    case WindowEventType::PointerMove:
      // A mouse hovering with nothing pressed sends moves as well; only the path of a press is
      // kept.
      if (!held_) return;
      s.kind = ScriptEventKind::Move;
      break;
    case WindowEventType::PointerUp:
      held_ = false;
      s.kind = ScriptEventKind::Up;
      break;
    case WindowEventType::BackDown:
      // The matching BackUp falls to the default case and is dropped, because InputScriptPlayer
      // makes its own release one frame after a key event.
      s.kind = ScriptEventKind::Key;
      break;
    case WindowEventType::Quit:
      s.kind = ScriptEventKind::Quit;
      break;
    default:
      return;
  }
  events_.push_back(s);
}

std::string InputRecorder::ToJson() const {
  // One event a line, so a recording reads (and diffs) like a hand-written script.
  std::string out = "{\"events\": [";
  for (size_t i = 0; i < events_.size(); ++i) {
    const ScriptEvent& s = events_[i];
    // The comma goes before each entry except the first, so none trails. A press on frame 12 at
    // (540, 960) becomes {"frame": 12, "event": "down", "x": 540, "y": 960}.
    out += fmt::format("{}\n {{\"frame\": {}, \"event\": \"{}\"", i ? "," : "", s.frame, ScriptEventKindName(s.kind));
    if (s.kind == ScriptEventKind::Key) out += ", \"key\": \"back\"";
    if (s.kind == ScriptEventKind::Down || s.kind == ScriptEventKind::Move || s.kind == ScriptEventKind::Up)
      out += fmt::format(", \"x\": {}, \"y\": {}", s.at.position.x, s.at.position.y);
    out += "}";
  }
  out += "\n]";
  if (seed_) out += fmt::format(",\n\"seed\": {}", *seed_);
  if (!options_.empty()) {
    out += ",\n\"options\": {";
    bool first = true;
    // The map iterates in name order, so the order of the SetOption calls does not show in the
    // output.
    for (const auto& [name, value] : options_) {
      out += fmt::format("{}{}: {}", first ? "" : ", ", Trace::Quote(name), Trace::Quote(value));
      first = false;
    }
    out += "}";
  }
  if (!deltas_.empty()) {
    // The float widened to double prints exactly, so the replay reads back the very same float.
    out += ",\n\"deltas\": [";
    for (size_t i = 0; i < deltas_.size(); ++i) out += fmt::format("{}{}", i ? ", " : "", double(deltas_[i]));
    out += "]";
  }
  return out + "}\n";
}

Result<void> InputRecorder::Save(const std::string& path) const {
  const FileStatus written = Files::WriteText(path, ToJson());
  if (!written.Ok()) return Failure{written.message};
  return {};
}

}  // namespace engine
