/*
 * Filters log lines by level and passes the survivors to a coloured stderr logger and then to the
 * attached sinks. One process-wide state, built on first use, holds the level, the console
 * switches and the sink list. LogCapture is itself a sink: it attaches in its constructor, stores
 * lines while it lives and detaches in its destructor.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "engine/core/quoted.h"

namespace engine {

namespace {

struct LogState {
  LogLevel level = LogLevel::Info;
  bool console = true;
  int consoleMutes = 0;
  int nextId = 1;
  std::vector<std::pair<Log::SinkId, Log::SinkFn>> sinks;
  std::shared_ptr<spdlog::logger> logger;
  bool writing = false;  // a sink that logs would recurse forever
};

LogState& State() {
  static LogState state;  // process-wide: the log reports before, between and after runs
  // The logger is made once and kept, since spdlog refuses a second logger registered under the
  // same name. It is the single-threaded kind, which does no locking.
  if (!state.logger) {
    state.logger = spdlog::stderr_color_st("prankpose");
    state.logger->set_pattern("%^[%l]%$ %v");
    // spdlog lets everything through, so the level in LogState is the one filter for console and
    // sinks alike.
    state.logger->set_level(spdlog::level::trace);
  }
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Trace: return spdlog::level::trace;
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warn: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

// The match is exact and case-sensitive; on false, `out` keeps its old value.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {{"trace", LogLevel::Trace},
                                                                     {"debug", LogLevel::Debug},
                                                                     {"info", LogLevel::Info},
                                                                     {"warn", LogLevel::Warn},
                                                                     {"error", LogLevel::Error}};
  for (auto [name, level] : kNames)
    if (name == text) {
      out = level;
      return true;
    }
  return false;
}

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Trace: return "trace";
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
  }
  return "info";
}

namespace Log {

void SetLevel(LogLevel level) { State().level = level; }
LogLevel Level() { return State().level; }
// Relies on LogLevel being declared from least to most severe: at Warn (3), Info (2) is dropped
// and Error (4) passes.
bool Enabled(LogLevel level) { return level >= State().level; }

void Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (!Enabled(level) || s.writing) return;
  s.writing = true;
  // Messages carry text from data, servers and the command line: a newline must not split a line
  // and an escape sequence must not reach the terminal. Sinks get the text as it is.
  if (s.console && s.consoleMutes == 0) s.logger->log(ToSpd(level), "{}", Printable(message));
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  // A sink added or removed during this loop counts from the next line on. Lines logged by a sink
  // here are dropped, for the console as well.
  for (auto& [id, fn] : sinks) fn(level, message);
  s.writing = false;
}

SinkId AddSink(SinkFn sink) {
  LogState& s = State();
  s.sinks.emplace_back(s.nextId, std::move(sink));
  // Ids start at 1 and are not reused, so removing an id twice cannot hit a later sink, and 0
  // matches none.
  return s.nextId++;
}

void RemoveSink(SinkId id) {
  auto& sinks = State().sinks;
  sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](auto& p) { return p.first == id; }), sinks.end());
}

void SetConsoleEnabled(bool enabled) { State().console = enabled; }

}  // namespace Log

LogCapture::LogCapture(bool silenceConsole) : silenced_(silenceConsole) {
  // A count rather than a flag, so captures can overlap: with two alive, ending one leaves 1 and
  // the console stays quiet until the other ends.
  if (silenced_) ++State().consoleMutes;
  // The sink holds `this`, so the capture must stay at its address until the destructor removes
  // the sink. The text is copied because the view is only lent for the call.
  id_ = Log::AddSink([this](LogLevel level, std::string_view msg) { lines_.push_back({level, std::string(msg)}); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(id_);
  if (silenced_) --State().consoleMutes;
}

bool LogCapture::Contains(LogLevel level, std::string_view needle) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.level == level && l.message.find(needle) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
