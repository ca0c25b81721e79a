// The real game in a window under Xvfb at 1080x1920, as a person would see it on a machine
// without GPU drivers (Mesa's software GL): the chair stage is started and two limbs are dragged
// onto their targets, then the frames that follow, with the character posed and the markers
// pulsing, are timed by the game's own clock (the real deltas its --record writes). The window's
// frame rate must reach 30, so the ratio is the mean frame time over 1/30 s. The default quality
// is the one timed against that goal; the other one is timed for the record. Skipped, and said
// so, when Xvfb is not installed. Goal: at most 1.0.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "bench/common/spawn.h"
#include "engine/window/input_script.h"

namespace {

namespace fs = std::filesystem;

// Frames 0..kPosedFrame-1 start the stage and pose it (the logo takes 2 s of real time, so the
// start tap at frame 130 comes after it at any frame rate up to 60).
constexpr int kPosedFrame = 260;
constexpr const char* kPoseScript = R"({"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 155, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 205, "event": "drag", "from": "knob:4", "to": "target:1", "frames": 40}]})";

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Timing {
  bool ok = false;
  std::string quality;   ///< the quality the game says it drew
  std::string renderer;  ///< the game's "Rendering on ..." text
  double meanSeconds = 0.0;
  double slowestSeconds = 0.0;
  int frames = 0;
};

// One windowed run of kPosedFrame + timedFrames frames; an empty quality leaves the game's choice.
Timing TimeWindow(const std::string& xvfbRun, const fs::path& scratch, const std::string& quality, int timedFrames) {
  const std::string name = quality.empty() ? "default" : quality;
  const fs::path record = scratch / (name + "-record.json"), log = scratch / (name + ".log");
  std::vector<std::string> args = {xvfbRun, "-a", "-s", "-screen 0 1080x1920x24", "env", "SDL_VIDEODRIVER=x11",
                                   "SDL_AUDIODRIVER=dummy", PRANKPOSE_GAME_BINARY, "--screen", "1080x1920",
                                   "--assets", PRANKPOSE_ASSETS_DIR, "--data-dir", (scratch / name).string(),
                                   "--stage", "1", "--consent", "no", "--input", (scratch / "pose.json").string(), "--record",
                                   record.string(), "--frames", std::to_string(kPosedFrame + timedFrames),
                                   "--log-level", "info"};
  if (!quality.empty()) args.insert(args.end(), {"--quality", quality});
  Timing t;
  if (!bench::RunProcess(args, log.string()).ok) {
    std::fprintf(stderr, "window_fps: the windowed run failed; its log:\n%s\n", ReadText(log).c_str());
    return t;
  }
  std::istringstream lines(ReadText(log));
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("Rendering on ");
    if (at == std::string::npos) continue;
    t.renderer = line.substr(at + 13);
    const size_t bar = t.renderer.rfind("| ");
    if (bar != std::string::npos) t.quality = t.renderer.substr(bar + 2, t.renderer.find(' ', bar + 2) - bar - 2);
  }
  const engine::Result<engine::InputScript> recorded = engine::LoadInputScript(record.string());
  if (recorded.HasError() || int(recorded.Get().deltas.size()) < kPosedFrame + timedFrames) {
    std::fprintf(stderr, "window_fps: %s: no frame times recorded\n", recorded.GetError().c_str());
    return t;
  }
  const auto first = recorded.Get().deltas.begin() + kPosedFrame;
  t.frames = timedFrames;
  t.meanSeconds = std::accumulate(first, recorded.Get().deltas.end(), 0.0) / timedFrames;
  t.slowestSeconds = *std::max_element(first, recorded.Get().deltas.end());
  t.ok = true;
  return t;
}

void PrintTiming(const char* label, const Timing& t) {
  std::printf("# window_fps: %s: %s quality, %.1f frames a second (mean %.1f ms, slowest %.1f ms, %d frames)\n",
              label, t.quality.c_str(), 1.0 / t.meanSeconds, t.meanSeconds * 1e3, t.slowestSeconds * 1e3, t.frames);
}

}  // namespace

int main() {
  const std::string xvfbRun = bench::FindOnPath("xvfb-run");
  if (xvfbRun.empty() || bench::FindOnPath("Xvfb").empty()) {
    std::printf("# window_fps: skipped: Xvfb is not installed (apt-get install xvfb)\n");
    return 0;
  }
  const fs::path scratch = fs::temp_directory_path() / ("prankpose-window-bench-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  std::ofstream(scratch / "pose.json") << kPoseScript;

  // About 8 s at the goal's rate; the other quality gets fewer frames, as it may draw far slower.
  const Timing chosen = TimeWindow(xvfbRun, scratch, "", 240);
  Timing other;
  if (chosen.ok) other = TimeWindow(xvfbRun, scratch, chosen.quality == "low" ? "high" : "low", 120);
  fs::remove_all(scratch);
  if (!chosen.ok || !other.ok) return 1;
  std::printf("# window_fps: %s\n", chosen.renderer.c_str());
  PrintTiming("default", chosen);
  PrintTiming("other", other);
  std::printf("ratio window_frame_time %.3f\n", chosen.meanSeconds * 30.0);
  return 0;
}
