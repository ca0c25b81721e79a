#include "engine/window/input_script.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr std::pair<std::string_view, ScriptEventKind> kKinds[] = {
    {"down", ScriptEventKind::Down}, {"move", ScriptEventKind::Move}, {"up", ScriptEventKind::Up},
    {"tap", ScriptEventKind::Tap},   {"drag", ScriptEventKind::Drag}, {"key", ScriptEventKind::Key},
    {"network", ScriptEventKind::Network}, {"quit", ScriptEventKind::Quit},
};

// Reads one point; on failure returns the path-relative reason.
std::optional<std::string> ReadPoint(const json& j, ScriptPoint& out) {
  if (j.is_string()) {
    out.target = j.get<std::string>();
    return out.target.empty() ? std::optional<std::string>(": an empty target") : std::nullopt;
  }
  if (j.is_array()) {
    if (j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return ": expected [x, y] numbers";
    out.position = {j[0].get<float>(), j[1].get<float>()};
    return std::nullopt;
  }
  if (!j.is_object()) return ": expected x and y, or a target";
  if (auto t = j.find("target"); t != j.end()) {
    if (!t->is_string() || t->get<std::string>().empty()) return ".target: expected a non-empty string";
    out.target = t->get<std::string>();
    return std::nullopt;
  }
  for (const char* axis : {"x", "y"}) {
    auto v = j.find(axis);
    if (v == j.end()) return fmt::format(": expected {} (or a target)", axis);
    if (!v->is_number()) return fmt::format(".{}: expected a number", axis);
  }
  out.position = {j["x"].get<float>(), j["y"].get<float>()};
  return std::nullopt;
}

}  // namespace

std::string_view ScriptEventKindName(ScriptEventKind kind) {
  for (const auto& [name, k] : kKinds)
    if (k == kind) return name;
  return "?";
}

InputScriptResult ParseInputScript(std::string_view text, const std::string& fileName) {
  InputScriptResult r;
  auto fail = [&](const std::string& where, const std::string& why) {
    r.events.clear();
    r.deltas.clear();
    r.error = fmt::format("{}: {}{}", fileName, where, why);
    return r;
  };
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return fail("", "not valid JSON");
  if (!root.is_object() || !root.contains("events") || !root["events"].is_array())
    return fail("", "expected an object with an \"events\" array");
  const json& events = root["events"];
  for (size_t i = 0; i < events.size(); ++i) {
    const json& e = events[i];
    const std::string at = fmt::format("events[{}]", i);
    if (!e.is_object()) return fail(at, ": expected an object");
    ScriptEvent ev;
    auto frame = e.find("frame");
    if (frame == e.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0 ||
        frame->get<int64_t>() > INT32_MAX)
      return fail(at + ".frame", ": expected a frame number 0 or more");
    ev.frame = frame->get<int>();
    auto kind = e.find("event");
    if (kind == e.end()) kind = e.find("type");
    if (kind == e.end() || !kind->is_string()) return fail(at + ".event", ": expected the event's name");
    const std::string name = kind->get<std::string>();
    bool known = false;
    for (const auto& [n, k] : kKinds)
      if (n == name) {
        ev.kind = k;
        known = true;
      }
    if (!known) return fail(at + ".event", fmt::format(": unknown event \"{}\"", name));
    switch (ev.kind) {
      case ScriptEventKind::Down:
      case ScriptEventKind::Move:
      case ScriptEventKind::Up:
      case ScriptEventKind::Tap:
        if (auto why = ReadPoint(e, ev.at)) return fail(at, *why);
        break;
      case ScriptEventKind::Drag: {
        for (const char* end : {"from", "to"}) {
          auto p = e.find(end);
          if (p == e.end()) return fail(at, fmt::format(": a drag needs \"{}\"", end));
          if (auto why = ReadPoint(*p, std::string_view(end) == "from" ? ev.at : ev.to))
            return fail(at + "." + end, *why);
        }
        if (auto f = e.find("frames"); f != e.end()) {
          if (!f->is_number_integer() || f->get<int64_t>() < 1 || f->get<int64_t>() > 100000)
            return fail(at + ".frames", ": expected a whole number of frames, 1 or more");
          ev.frames = f->get<int>();
        }
        break;
      }
      case ScriptEventKind::Key: {
        auto k = e.find("key");
        if (k == e.end() || !k->is_string() || k->get<std::string>() != "back")
          return fail(at + ".key", ": expected \"back\"");
        break;
      }
      case ScriptEventKind::Network: {
        auto n = e.find("reachable");
        const std::string v = n != e.end() && n->is_string() ? n->get<std::string>() : "";
        if (v != "none" && v != "carrier" && v != "local")
          return fail(at + ".reachable", ": expected \"none\", \"carrier\" or \"local\"");
        ev.reachable = v;
        break;
      }
      case ScriptEventKind::Quit:
        break;
    }
    r.events.push_back(std::move(ev));
  }
  if (auto deltas = root.find("deltas"); deltas != root.end()) {
    if (!deltas->is_array()) return fail("deltas", ": expected an array of seconds, one a frame");
    r.deltas.reserve(deltas->size());
    for (size_t i = 0; i < deltas->size(); ++i) {
      const json& d = (*deltas)[i];
      const float seconds = d.is_number() ? d.get<float>() : -1.0f;
      if (!(seconds >= 0.0f && std::isfinite(seconds)))
        return fail(fmt::format("deltas[{}]", i), ": expected seconds, 0 or more");
      r.deltas.push_back(seconds);
    }
  }
  return r;
}

InputScriptResult LoadInputScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  InputScriptResult failed;
  if (!in) {
    failed.error = fmt::format("{}: cannot open input script", path);
    return failed;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseInputScript(text, path);
}

}  // namespace engine
