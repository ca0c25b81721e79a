#pragma once
// Shared by the benchmarks that time whole processes of the real game (or of a peer engine, or of
// the game in a window under Xvfb).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/ratio.h"

extern char** environ;

namespace bench {

struct ProcessRun {
  double seconds = 0.0;     ///< wall time from spawn to exit
  double cpuSeconds = 0.0;  ///< user plus system time of the process
  double peakKiB = 0.0;     ///< peak resident size
  bool ok = false;          ///< it exited with status 0
};

/// Runs `args` (the first is the program's path) with its standard output and error both written
/// to `outputFile` (by default thrown away); the CPU time and peak size come from the child's rusage.
inline ProcessRun RunProcess(const std::vector<std::string>& args, const std::string& outputFile = "/dev/null") {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  ProcessRun run;
  pid_t pid = 0;
  run.seconds = TimeOnce([&] {
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) return;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKiB = double(usage.ru_maxrss);
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  });
  posix_spawn_file_actions_destroy(&files);
  return run;
}

/// The full path of the executable `name` in $PATH (/usr/bin without one); empty when it is missing.
inline std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

}  // namespace bench
