#include "engine/window/input_recorder.h"

#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

void InputRecorder::Record(int frame, const WindowEvent& e) {
  ScriptEvent s;
  s.frame = frame;
  s.at.position = e.position;
  switch (e.type) {
    case WindowEventType::PointerDown:
      held_ = true;
      s.kind = ScriptEventKind::Down;
      break;
    case WindowEventType::PointerMove:
      if (!held_) return;
      s.kind = ScriptEventKind::Move;
      break;
    case WindowEventType::PointerUp:
      held_ = false;
      s.kind = ScriptEventKind::Up;
      break;
    case WindowEventType::BackDown:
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
  nlohmann::json list = nlohmann::json::array();
  for (const ScriptEvent& s : events_) {
    nlohmann::json e{{"frame", s.frame}, {"event", ScriptEventKindName(s.kind)}};
    if (s.kind == ScriptEventKind::Key) e["key"] = "back";
    if (s.kind == ScriptEventKind::Down || s.kind == ScriptEventKind::Move || s.kind == ScriptEventKind::Up) {
      e["x"] = s.at.position.x;
      e["y"] = s.at.position.y;
    }
    list.push_back(std::move(e));
  }
  nlohmann::json root{{"events", std::move(list)}};
  // A float widened to double prints exactly, so the replay reads back the very same float.
  if (!deltas_.empty()) root["deltas"] = deltas_;
  return root.dump(1) + "\n";
}

bool InputRecorder::Save(const std::string& path, std::string* error) const {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << ToJson();
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      if (error) *error = fmt::format("{}: cannot write the input recording", path);
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    if (error) *error = fmt::format("{}: cannot move the input recording into place", path);
    return false;
  }
  return true;
}

}  // namespace engine
