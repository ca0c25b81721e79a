#pragma once
// Shared by the harnesses: the input as text, a scratch file for loaders that read paths, quiet logs.
#include <unistd.h>

#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The repository's data/ folder (templates, clips and fonts that scenes name).
inline std::filesystem::path DataFolder() { return std::filesystem::path(PRANKPOSE_SOURCE_ROOT) / "data"; }

/// Writes the input to one file of this process (the same path every time) and returns its path.
inline std::filesystem::path ScratchFile(std::string_view text, std::string_view extension) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("prankpose-fuzz-" + std::to_string(::getpid()));
  // Made again when missing: a long run outlives many a clean-up of the temporary folder.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A plain write: the engine's atomic writes flush to disk, which would cost more than the run.
  const std::filesystem::path file = folder / ("input" + std::string(extension));
  std::FILE* out = std::fopen(file.c_str(), "wb");
  const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (!out || std::fclose(out) != 0 || !written) {
    // Not a finding: the machine cannot hold the input (a full disk). Say so and stop.
    std::fprintf(stderr, "fuzz: cannot write %s: %s\n", file.c_str(), std::strerror(errno));
    std::exit(3);
  }
  return file;
}

/// Warnings about bad input are what the harness provokes; only errors are printed.
inline void QuietLogs() { engine::Log::SetLevel(engine::LogLevel::Error); }

}  // namespace fuzz
