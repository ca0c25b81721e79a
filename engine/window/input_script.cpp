/*
 * Turns the JSON text of an input script into an InputScript, checking each value before it is
 * converted. ParseInputScript reads events, deltas, seed and options in that order and returns at
 * the first problem, so a caller gets a complete script or one error that says where it is.
 * ReadPoint does the same for a single point and hands its reason back to be prefixed with the
 * place. LoadInputScript only adds reading the file.
 */
#include "engine/window/input_script.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/core/data_document.h"
#include "engine/core/files.h"
#include "engine/core/quoted.h"

namespace engine {
namespace {

// Read in both directions: name to kind when parsing, kind to name when a recording is written. A
// new kind needs a row here as well as a case in the parser's switch, or its name is refused and
// ScriptEventKindName gives "?".
constexpr std::pair<std::string_view, ScriptEventKind> kKinds[] = {
    {"down", ScriptEventKind::Down}, {"move", ScriptEventKind::Move}, {"up", ScriptEventKind::Up},
    {"tap", ScriptEventKind::Tap},   {"drag", ScriptEventKind::Drag}, {"key", ScriptEventKind::Key},
    {"network", ScriptEventKind::Network}, {"quit", ScriptEventKind::Quit},
};

// Keeps the later casts to float in range: 1e39 is a fine double but is refused, as float ends
// near 3.4e38. A NaN fails the comparison too.
bool IsFloat(const DataValue& v) {
  return v.IsNumber() && std::fabs(v.AsNumber()) <= std::numeric_limits<float>::max();
}

// Reads one point; on failure returns the path-relative reason.
std::optional<std::string> ReadPoint(const DataValue& j, ScriptPoint& out) {
  // A bare string is a target name. Whether such a target exists is not known here; the player
  // finds out when the event starts.
  if (j.IsString()) {
    out.target = j.AsString();
    return out.target.empty() ? std::optional<std::string>(": an empty target") : std::nullopt;
  }
  if (j.IsArray()) {
    if (j.Size() != 2 || !IsFloat(j.At(0)) || !IsFloat(j.At(1))) return ": expected [x, y] numbers";
    out.position = {static_cast<float>(j.At(0).AsNumber()), static_cast<float>(j.At(1).AsNumber())};
    return std::nullopt;
  }
  if (!j.IsObject()) return ": expected x and y, or a target";
  // A target wins over x and y: when it is present they are not looked at, even if they are
  // malformed.
  if (const DataValue t = j.Find("target"); !t.IsMissing()) {
    if (!t.IsString() || t.AsString().empty()) return ".target: expected a non-empty string";
    out.target = t.AsString();
    return std::nullopt;
  }
  // Both axes are checked before either is converted, so `out.position` is never half written.
  for (const char* axis : {"x", "y"}) {
    const DataValue v = j.Find(axis);
    if (v.IsMissing()) return fmt::format(": expected {} (or a target)", axis);
    if (!IsFloat(v)) return fmt::format(".{}: expected a number", axis);
  }
  out.position = {static_cast<float>(j.Find("x").AsNumber()), static_cast<float>(j.Find("y").AsNumber())};
  return std::nullopt;
}

}  // namespace

std::string_view ScriptEventKindName(ScriptEventKind kind) {
  for (const auto& [name, k] : kKinds)
    if (k == kind) return name;
  return "?";
}

Result<InputScript> ParseInputScript(std::string_view text, const std::string& fileName) {
  InputScript r;
  // `where` and `why` are joined with nothing between them, so a reason brings its own colon or a
  // further path: "events[3]" and ".x: expected a number" give "events[3].x: expected a number".
  // With an empty `where` the reason starts plainly.
  auto fail = [&](const std::string& where, const std::string& why) -> Result<InputScript> {
    return Fail("{}: {}{}", Escaped(fileName), where, why);
  };
  DataDocument doc;
  if (const Result<void> parsed = doc.Parse(text); parsed.HasError()) return fail("", parsed.GetError());
  const DataValue events = doc.Root().Find("events");
  if (!events.IsArray()) return fail("", "expected an object with an \"events\" array");
  for (size_t i = 0; i < events.Size(); ++i) {
    const DataValue e = events.At(i);
    const std::string at = fmt::format("events[{}]", i);
    if (!e.IsObject()) return fail(at, ": expected an object");
    ScriptEvent ev;
    const DataValue frame = e.Find("frame");
    // The range is checked on the wide integer, before the cast to int below could cut it.
    if (!frame.IsInteger() || frame.AsInteger() < 0 || frame.AsInteger() > kMaxScriptFrame)
      return fail(at + ".frame", fmt::format(": expected a frame number from 0 to {}", kMaxScriptFrame));
    ev.frame = static_cast<int>(frame.AsInteger());
    DataValue kind = e.Find("event");
    // The error below names ".event" even when the value came from the alias.
    if (kind.IsMissing()) kind = e.Find("type");
    if (!kind.IsString()) return fail(at + ".event", ": expected the event's name");
    const std::string name = kind.AsString();
    bool known = false;
    for (const auto& [n, k] : kKinds)
      if (n == name) {
        ev.kind = k;
        known = true;
      }
    if (!known) return fail(at + ".event", ": unknown event " + Quoted(name));
    switch (ev.kind) {
      case ScriptEventKind::Down:
      case ScriptEventKind::Move:
      case ScriptEventKind::Up:
      case ScriptEventKind::Tap:
        // The event object itself is passed as the point, so its x and y or target sit beside
        // "frame" and "event". The string and array forms can only occur for a drag's ends.
        if (auto why = ReadPoint(e, ev.at)) return fail(at, *why);
        break;
      case ScriptEventKind::Drag: {
        for (const char* end : {"from", "to"}) {
          const DataValue p = e.Find(end);
          if (p.IsMissing()) return fail(at, fmt::format(": a drag needs \"{}\"", end));
          // The place grows with each level, as in "events[2].from.x: expected a number".
          if (auto why = ReadPoint(p, std::string_view(end) == "from" ? ev.at : ev.to))
            return fail(at + "." + end, *why);
        }
        // Without the field the default of 30 stays. The lower bound of 1 matters to the player,
        // which divides by this number and takes 0 to mean a follow-up that is not a drag move.
        if (const DataValue f = e.Find("frames"); !f.IsMissing()) {
          if (!f.IsInteger() || f.AsInteger() < 1 || f.AsInteger() > kMaxDragFrames)
            return fail(at + ".frames", fmt::format(": expected a whole number of frames from 1 to {}", kMaxDragFrames));
          ev.frames = static_cast<int>(f.AsInteger());
        }
        break;
      }
      case ScriptEventKind::Key: {
        const DataValue k = e.Find("key");
        // "back" is the only key there is, so the event stores no key name.
        if (!k.IsString() || k.AsString() != "back") return fail(at + ".key", ": expected \"back\"");
        break;
      }
      case ScriptEventKind::Network: {
        const DataValue n = e.Find("reachable");
        // A value that is not a string becomes empty text and so fails the same test as an unknown
        // word.
        const std::string v = n.IsString() ? n.AsString() : "";
        if (v != "none" && v != "carrier" && v != "local")
          return fail(at + ".reachable", ": expected \"none\", \"carrier\" or \"local\"");
        ev.reachable = v;
        break;
      }
      case ScriptEventKind::Quit:
        break;
    }
    // File order is kept here; sorting by frame is left to InputScriptPlayer.
    r.events.push_back(std::move(ev));
  }
  if (const DataValue deltas = doc.Root().Find("deltas"); !deltas.IsMissing()) {
    if (!deltas.IsArray()) return fail("deltas", ": expected an array of seconds, one a frame");
    r.deltas.reserve(deltas.Size());
    for (size_t i = 0; i < deltas.Size(); ++i) {
      const DataValue d = deltas.At(i);
      // The index is the frame number, so a bad entry fails the whole script: skipping it would
      // shift the later deltas by a frame.
      if (!IsFloat(d) || d.AsNumber() < 0.0) return fail(fmt::format("deltas[{}]", i), ": expected seconds, 0 or more");
      r.deltas.push_back(static_cast<float>(d.AsNumber()));
    }
  }
  // A missing seed leaves the optional empty, which stays distinct from a seed of 0.
  if (const DataValue seed = doc.Root().Find("seed"); !seed.IsMissing()) {
    if (!seed.IsInteger() || seed.AsInteger() < 0) return fail("seed", ": expected a whole number, 0 or more");
    r.seed = uint64_t(seed.AsInteger());
  }
  if (const DataValue options = doc.Root().Find("options"); !options.IsMissing()) {
    if (!options.IsObject()) return fail("options", ": expected an object of texts");
    // A return inside the lambda ends only that member's visit, so the error is raised after the
    // walk, from the name kept here.
    std::string notText;
    options.ForEachMember([&](std::string_view name, DataValue value) {
      if (!value.IsString()) {
        if (notText.empty()) notText = std::string(name);
        return;
      }
      r.options[std::string(name)] = value.AsString();
    });
    if (!notText.empty()) return fail("options." + Escaped(notText), ": expected a text");
  }
  return r;
}

Result<InputScript> LoadInputScript(const std::string& path) {
  FileResult<std::string> text = Files::ReadText(path);
  if (!text.Ok()) return Failure{text.message};
  return ParseInputScript(text.value, path);
}

}  // namespace engine
