#pragma once
// The run's JSONL trace: one object per line with frame, game time and event name, then the
// event's own fields. Log warnings and errors are traced as "log" events.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class TraceWriter {
 public:
  /// "-" writes to standard output; false (with `error`) when the file cannot be opened.
  bool Open(const std::string& path, std::string& error);
  ~TraceWriter();
  bool IsOpen() const { return out_ != nullptr; }
  /// Ends the trace: later events (the teardown after run_end) are not written. False (with
  /// `error`) when a line could not be written, so a lost trace is never taken for a full one.
  bool Close(std::string& error);
  void Write(std::string_view event, std::string_view fieldsJson);
  /// Events traced before the run's first line (the stored stage, a scene's Awake) wait until it.
  void HoldUntilRunStart() { holding_ = true; }

 private:
  void WriteLine(std::string_view event, std::string_view fieldsJson);
  bool holding_ = false;
  std::vector<std::pair<std::string, std::string>> held_;  ///< event, fields
  std::FILE* out_ = nullptr;
  std::string path_;
  int writeError_ = 0;  ///< errno of the first failed write
  bool ownsFile_ = false;
  int logSink_ = 0;
};

}  // namespace app
