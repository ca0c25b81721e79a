// A start of the real game (headless, one frame, then quit) against the smallest project of the peer
// engine that Debian packages: godot3-server on a folder holding a project.godot whose main scene
// is one plain Node, also run for one frame (--quit). Each side is a fresh process, so the time
// is the whole start (loader, libraries, set-up, the first frame, shutdown) and the memory is the
// process's peak resident size. Skipped, and said so, when godot3-server is not installed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/spawn.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

int main() {
  const std::string peer = bench::FindOnPath("godot3-server");
  if (peer.empty()) {
    std::printf("# startup: skipped: godot3-server is not installed (apt-get install godot3-server)\n");
    return 0;
  }
  const fs::path scratch = fs::temp_directory_path() / ("prankpose-startup-bench-" + std::to_string(getpid()));
  const fs::path project = scratch / "peer";
  fs::create_directories(project);
  std::ofstream(project / "project.godot") << "config_version=4\n\n[application]\n\nrun/main_scene=\"res://main.tscn\"\n";
  std::ofstream(project / "main.tscn") << "[gd_scene format=2]\n\n[node name=\"Main\" type=\"Node\"]\n";

  const std::vector<std::string> ours = {PRANKPOSE_GAME_BINARY, "--headless", "--frames", "1", "--assets",
                                         PRANKPOSE_ASSETS_DIR,  "--data-dir", (scratch / "data").string()};
  const std::vector<std::string> theirs = {peer, "--path", project.string(), "--quit"};
  // The first start of each fills the page cache and makes the stored files; then they alternate.
  bench::RunProcess(ours);
  bench::RunProcess(theirs);
  constexpr int kRounds = 15;
  std::vector<double> ourTimes, theirTimes, ourPeaks, theirPeaks;
  bool ok = true;
  for (int i = 0; i < kRounds; ++i) {
    const bench::ProcessRun a = bench::RunProcess(ours);
    const bench::ProcessRun b = bench::RunProcess(theirs);
    ok = ok && a.ok && b.ok;
    ourTimes.push_back(a.seconds);
    theirTimes.push_back(b.seconds);
    ourPeaks.push_back(a.peakKiB);
    theirPeaks.push_back(b.peakKiB);
  }
  fs::remove_all(scratch);
  if (!ok) {
    std::fprintf(stderr, "startup: a start failed (run the commands by hand: %s ..., %s ...)\n", ours[0].c_str(),
                 theirs[0].c_str());
    return 1;
  }
  const double ourTime = bench::Median(ourTimes), theirTime = bench::Median(theirTimes);
  const double ourPeak = bench::Median(ourPeaks), theirPeak = bench::Median(theirPeaks);
  std::printf("# startup: ours %.1f ms and %.1f MiB, godot3-server %.1f ms and %.1f MiB (medians of %d starts)\n",
              ourTime * 1e3, ourPeak / 1024, theirTime * 1e3, theirPeak / 1024, kRounds);
  std::printf("ratio startup_time %.3f\n", ourTime / theirTime);
  std::printf("ratio startup_memory %.3f\n", ourPeak / theirPeak);
  return 0;
}
