/*
 * Collects the fields of a trace event as JSON text and hands them to the one installed sink. An
 * event notes at construction whether a sink exists; if so, each field call appends an escaped key
 * and its value to a single string and returns the event for chaining. Emit ends the chain: it
 * passes on the name and the fields gathered so far, and fields added later are not sent.
 */
#include "engine/core/trace.h"

#include <cmath>
#include <cstdio>

#include "engine/core/utf8.h"

namespace engine {

namespace {
Trace::SinkFn& Sink() {
  static Trace::SinkFn sink;  // process-wide: the trace holds lines from before the run starts
  return sink;
}
}  // namespace

namespace Trace {

void SetSink(SinkFn sink) { Sink() = std::move(sink); }
bool Enabled() { return static_cast<bool>(Sink()); }

std::string Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // JSON text is UTF-8: a byte that starts no well-formed sequence (server text, a stored
      // value) becomes U+FFFD, so every line stays readable by a strict parser.
      char32_t code = 0;
      const size_t n = Utf8SequenceLength(text.substr(i), code);
      if (n == 0) {
        out += "\xEF\xBF\xBD";
        // Skips one byte only, so the scan resumes at the very next one: E2 82 followed by a quote
        // gives two U+FFFD and then an escaped quote.
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace Trace

void TraceEvent::Key(std::string_view key) {
  // The comma goes before each field but the first, so the body never ends in one.
  if (!fields_.empty()) fields_.push_back(',');
  fields_ += Trace::Quote(key);
  fields_.push_back(':');
}

TraceEvent& TraceEvent::Int(std::string_view key, long long value) {
  if (!enabled_) return *this;
  Key(key);
  fields_ += std::to_string(value);
  return *this;
}

TraceEvent& TraceEvent::Num(std::string_view key, double value) {
  if (!enabled_) return *this;
  Key(key);
  if (!std::isfinite(value)) {
    fields_ += "null";  // JSON has no NaN or infinity
  } else {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    fields_ += buf;
  }
  return *this;
}

TraceEvent& TraceEvent::Bool(std::string_view key, bool value) {
  if (!enabled_) return *this;
  Key(key);
  fields_ += value ? "true" : "false";
  return *this;
}

TraceEvent& TraceEvent::Str(std::string_view key, std::string_view value) {
  if (!enabled_) return *this;
  Key(key);
  fields_ += Trace::Quote(value);
  return *this;
}

TraceEvent& TraceEvent::Raw(std::string_view key, std::string_view json) {
  if (!enabled_) return *this;
  Key(key);
  // Appended as it stands: the caller must pass one complete JSON value, or the whole line stops
  // parsing.
  fields_ += json;
  return *this;
}

void TraceEvent::Emit() {
  if (!enabled_) return;
  // Looks the sink up again, since it may have been cleared after the event was built.
  if (auto& sink = Sink()) sink(name_, fields_);
}

}  // namespace engine
