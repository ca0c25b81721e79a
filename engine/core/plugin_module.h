#pragma once
// Plug-in modules: shared objects the engine opens with dlopen the first time it needs them, so
// the heavy libraries they link (FFmpeg's codecs, libcurl's TLS stack) cost nothing at start-up
// for a run that never uses them. A module is looked for next to the executable (an installed
// game), then where the build made it; it stays loaded for the process's life.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PluginSymbol {
  void* address = nullptr;  ///< null on failure
  std::string error;        ///< each file tried and why it failed; empty on success
};

/// The candidate files for module `fileName`: next to the running executable, then `buildPath`.
std::vector<std::filesystem::path> PluginCandidates(const char* fileName, const char* buildPath);
/// Opens the first candidate that loads and has `symbol`, and returns that symbol's address.
PluginSymbol OpenPluginSymbol(const std::vector<std::filesystem::path>& candidates, const char* symbol);
/// OpenPluginSymbol on PluginCandidates, once per process and module: later calls get the first outcome.
const PluginSymbol& OpenPluginOnce(const char* fileName, const char* buildPath, const char* symbol);

/// Calls the module's factory `symbol` (a `T* ()` with C linkage); null with the reason in `error`.
template <typename T>
std::unique_ptr<T> MakeFromPlugin(const char* fileName, const char* buildPath, const char* symbol, std::string* error) {
  const PluginSymbol& entry = OpenPluginOnce(fileName, buildPath, symbol);
  if (!entry.address) {
    if (error) *error = entry.error;
    return nullptr;
  }
  return std::unique_ptr<T>(reinterpret_cast<T* (*)()>(entry.address)());
}

}  // namespace engine
