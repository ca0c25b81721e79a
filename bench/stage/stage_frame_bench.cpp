// CPU time of a frame of the real game while stages are played: the headless game with its
// built-in player (start, drag every knob, prank, next) for a minute of game time, less a start
// that quits after one frame, per frame. Headless frames draw nothing unless a screenshot is
// asked for, so this is everything but the renderer, whose CPU side render_frame measures
// against raw GL. The baseline is the budget, 2 ms of CPU a frame, not a measured run: nothing
// else does what a frame of the game does.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/spawn.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3600;
constexpr double kBudgetSeconds = 0.002;

/// The game as a player runs it; with a trace file only for the check that stages were won.
std::vector<std::string> Game(const fs::path& scratch, int frames, const fs::path& trace = {}) {
  std::vector<std::string> args = {PRANKPOSE_GAME_BINARY, "--headless", "--autoplay", "--frames", std::to_string(frames),
                                   "--assets", PRANKPOSE_ASSETS_DIR, "--data-dir", (scratch / "data").string()};
  if (!trace.empty()) args.insert(args.end(), {"--trace", trace.string()});
  return args;
}

int CountLines(const fs::path& file, const std::string& needle) {
  std::ifstream in(file);
  int count = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find(needle) != std::string::npos) ++count;
  return count;
}

}  // namespace

int main() {
  const fs::path scratch = fs::temp_directory_path() / ("prankpose-stage-bench-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  // The stages must really be played, or the frames measured are menus: count the wins once.
  const fs::path trace = scratch / "trace.jsonl";
  const bool played = bench::RunProcess(Game(scratch, kFrames, trace)).ok;
  const int wins = CountLines(trace, R"("event":"win")");
  if (!played || wins == 0) {
    std::fprintf(stderr, "stage_frame: the built-in player won no stage in %d frames (%s)\n", kFrames,
                 played ? "the run ended well" : "the run failed");
    fs::remove_all(scratch);
    return 1;
  }
  constexpr int kRounds = 7;
  std::vector<double> longRuns, shortRuns;
  bool ok = true;
  for (int i = 0; i < kRounds; ++i) {
    const bench::ProcessRun a = bench::RunProcess(Game(scratch, kFrames + 1));
    const bench::ProcessRun b = bench::RunProcess(Game(scratch, 1));
    ok = ok && a.ok && b.ok;
    longRuns.push_back(a.cpuSeconds);
    shortRuns.push_back(b.cpuSeconds);
  }
  fs::remove_all(scratch);
  if (!ok) {
    std::fprintf(stderr, "stage_frame: a run of the game failed\n");
    return 1;
  }
  const double perFrame = (bench::Median(longRuns) - bench::Median(shortRuns)) / kFrames;
  std::printf("# stage_frame: %.3f ms of CPU a frame over %d frames (%d stages won), budget %.1f ms\n", perFrame * 1e3,
              kFrames, wins, kBudgetSeconds * 1e3);
  std::printf("ratio stage_frame %.3f\n", perFrame / kBudgetSeconds);
  return 0;
}
