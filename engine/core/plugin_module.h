#pragma once
// Plug-in modules: shared objects the engine opens with dlopen the first time it needs them, so
// the heavy libraries they link (FFmpeg's codecs, libcurl's TLS stack, SDL's X11, Wayland and
// PulseAudio clients) cost nothing at start-up for a run that never uses them. A module is looked
// for next to the executable (an installed game), then where the build made it; it stays loaded
// for the process's life. A module links no engine library: it has no log of its own, so what it
// has to say comes back through its factory's results or a function the caller passes in.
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

/// Calls the module's factory `symbol` (a `T* (Args...)` with C linkage) with `args`; null with
/// the reason in `error` when the module or its factory is missing.
template <typename T, typename... Args>
std::unique_ptr<T> MakeFromPlugin(const char* fileName, const char* buildPath, const char* symbol, std::string* error,
                                  Args... args) {
  const PluginSymbol& entry = OpenPluginOnce(fileName, buildPath, symbol);
  if (!entry.address) {
    if (error) *error = entry.error;
    return nullptr;
  }
  return std::unique_ptr<T>(reinterpret_cast<T* (*)(Args...)>(entry.address)(args...));
}

}  // namespace engine
