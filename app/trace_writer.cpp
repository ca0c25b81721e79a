/*
 * Writes trace events, and log messages of level Warn or above, as JSON lines to a stream. Open
 * registers a trace sink and a log sink, which feed Write, and Close removes both before it lets
 * go of the stream. While holding, events queue in memory until run_start has been written. The
 * first write error is remembered, and Close reports it.
 */
#include "app/trace_writer.h"

#include <cerrno>
#include <cstring>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"

namespace app {

bool TraceWriter::Open(const std::string& path, std::string& error) {
  if (path == "-") {
    out_ = stdout;
  } else {
    // Never a wait: a named pipe nobody reads is an error at once, not a start that hangs.
    engine::FileResult<engine::Files::WriteFile> opened =
        engine::Files::OpenForWriting(path, engine::Files::WriteMode::Replace, engine::Files::WriteTarget::NamedOutput);
    out_ = opened.Ok() ? fdopen(opened.value.Descriptor(), "w") : nullptr;
    if (!out_) {
      error = "prankpose: --trace " + engine::Quoted(path) + ": " + (opened.Ok() ? std::strerror(errno) : opened.cause);
      return false;
    }
    // The stream now has the descriptor, so fclose in Close must be the one place that closes it.
    opened.value.Release();
    ownsFile_ = true;
  }
  path_ = path;
  // The sink captures this, so the object must stay at its address until Close has removed it.
  engine::Trace::SetSink([this](std::string_view event, std::string_view fields) { Write(event, fields); });
  logSink_ = engine::Log::AddSink([](engine::LogLevel level, std::string_view message) {
    if (level < engine::LogLevel::Warn) return;
    engine::TraceEvent("log").Str("level", engine::LogLevelName(level)).Str("message", message).Emit();
  });
  return true;
}

TraceWriter::~TraceWriter() {
  std::string ignored;
  Close(ignored);
}

bool TraceWriter::Close(std::string& error) {
  if (!out_) return true;
  engine::Log::RemoveSink(logSink_);
  engine::Trace::SetSink(nullptr);
  if (std::fflush(out_) != 0 && writeError_ == 0) writeError_ = errno;
  if (ownsFile_ && std::fclose(out_) != 0 && writeError_ == 0) writeError_ = errno;
  out_ = nullptr;
  if (writeError_ == 0) return true;
  error = "prankpose: --trace " + engine::Quoted(path_) + ": " + std::strerror(writeError_);
  return false;
}

void TraceWriter::Write(std::string_view event, std::string_view fields) {
  // Held events are written after run_start and carry the frame and time of that moment, because
  // WriteLine reads the clock when it writes.
  if (holding_ && event != "run_start") {
    held_.emplace_back(event, fields);
    return;
  }
  WriteLine(event, fields);
  if (holding_) {
    holding_ = false;
    for (const auto& [name, heldFields] : held_) WriteLine(name, heldFields);
    held_.clear();
  }
}

void TraceWriter::WriteLine(std::string_view event, std::string_view fields) {
  engine::Runtime* rt = engine::Runtime::Current();
  long long frame = rt ? static_cast<long long>(rt->Time().frameCount) : 0;
  double time = rt ? rt->Time().time : 0.0;
  // The fields arrive as ready JSON members without braces, so a comma is added only when there
  // are some.
  const int written = std::fprintf(out_, "{\"frame\":%lld,\"time\":%.6g,\"event\":%s%s%.*s}\n", frame, time,
               engine::Trace::Quote(event).c_str(), fields.empty() ? "" : ",", static_cast<int>(fields.size()),
               fields.data());
  // A kill -9 must not lose what the trace claimed: every line reaches the OS at once.
  if ((written < 0 || std::fflush(out_) != 0) && writeError_ == 0) writeError_ = errno ? errno : EIO;
}

}  // namespace app
