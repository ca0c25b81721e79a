#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace engine {

/// A name part that no other test process running at the same time has: the process id, and in
/// the browser build (where every program's getpid() is 42, and ctest runs many at once) a random
/// tag drawn once per process.
inline const std::string& TestProcessTag() {
#if defined(__EMSCRIPTEN__)
  static const std::string tag = std::to_string(std::random_device{}());
#else
  static const std::string tag = std::to_string(::getpid());
#endif
  return tag;
}

struct TempFolder {
  std::filesystem::path path;

  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prankpose-test-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace engine
