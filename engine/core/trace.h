#pragma once
// Machine-readable event stream of a run (the JSONL trace). Services emit events; the app owns the
// sink that stamps frame and time and writes the line. Cheap when no sink is installed.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

namespace Trace {
/// Receives the event name and its other fields as a JSON object body without braces
/// (e.g. `"key":"StageNum","value":3`), or empty when it has none.
using SinkFn = std::function<void(std::string_view event, std::string_view fieldsJson)>;
void SetSink(SinkFn sink);
bool Enabled();
/// Escapes text for a JSON string literal (quotes included).
std::string Quote(std::string_view text);
}  // namespace Trace

/// Builder for one trace event: `TraceEvent("sound").Str("name", n).Str("action", "play").Emit();`
class TraceEvent {
 public:
  /// Without a sink every call below returns at once, so tracing costs nothing when off.
  explicit TraceEvent(std::string_view name) : enabled_(Trace::Enabled()) {
    if (enabled_) name_ = name;
  }
  TraceEvent& Int(std::string_view key, long long value);
  TraceEvent& Num(std::string_view key, double value);
  TraceEvent& Bool(std::string_view key, bool value);
  TraceEvent& Str(std::string_view key, std::string_view value);
  /// A value that is already JSON (an array or object).
  TraceEvent& Raw(std::string_view key, std::string_view json);
  void Emit();

 private:
  void Key(std::string_view key);
  bool enabled_;
  std::string name_;
  std::string fields_;
};

}  // namespace engine
