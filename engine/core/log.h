#pragma once
// The engine's log: information, warning and error lines on standard error (spdlog), plus sinks
// that tests and the trace attach to. Formatting uses fmt's syntax ("{}").
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Trace, Debug, Info, Warn, Error };

/// Parses "trace", "debug", "info", "warn", "error"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);
std::string_view LogLevelName(LogLevel level);

namespace Log {

using SinkFn = std::function<void(LogLevel, std::string_view)>;
using SinkId = int;

/// Lines below this level are dropped before formatting.
void SetLevel(LogLevel level);
LogLevel Level();
bool Enabled(LogLevel level);
void Write(LogLevel level, std::string_view message);
/// Extra sinks see every line that passes the level, in the order added.
SinkId AddSink(SinkFn sink);
void RemoveSink(SinkId id);
/// Silences standard error output (tests that expect warnings keep their output clean).
void SetConsoleEnabled(bool enabled);

template <typename... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
  if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
  if (Enabled(LogLevel::Warn)) Write(LogLevel::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace Log

/// Records every log line while alive; tests use it to check warnings (and keep stderr quiet).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string message;
  };
  explicit LogCapture(bool silenceConsole = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  /// True when some line at `level` contains `needle`.
  bool Contains(LogLevel level, std::string_view needle) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  Log::SinkId id_ = 0;
  bool silenced_ = false;
};

}  // namespace engine
