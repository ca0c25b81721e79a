#pragma once
// Records a person's pointer and back-key events, and each frame's real delta, as an input script
// that replays them exactly, with the run's seed and the run's other choices that a replay needs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/window/input_script.h"
#include "engine/window/window_event.h"

namespace engine {

class InputRecorder {
 public:
  /// Keeps presses, releases, moves while pressed, back-key presses and quit; drops the rest.
  void Record(int frame, const WindowEvent& event);
  /// Appends the real seconds of the next frame (one call a frame, from frame 0).
  void RecordDelta(float seconds) { deltas_.push_back(seconds); }
  /// The run's seed, stored with the recording so that a replay makes the same random choices.
  void SetSeed(uint64_t seed) { seed_ = seed; }
  /// A choice of the run that the replay takes unless told otherwise ("consent": "ask"), stored in
  /// the recording's "options".
  void SetOption(std::string name, std::string value) { options_.insert_or_assign(std::move(name), std::move(value)); }
  const std::vector<ScriptEvent>& Events() const { return events_; }
  const std::vector<float>& Deltas() const { return deltas_; }
  std::string ToJson() const;
  /// Writes through a temporary file renamed into place; the error names the file.
  Result<void> Save(const std::string& path) const;

 private:
  std::vector<ScriptEvent> events_;
  std::vector<float> deltas_;
  std::optional<uint64_t> seed_;
  std::map<std::string, std::string> options_;
  bool held_ = false;
};

}  // namespace engine
