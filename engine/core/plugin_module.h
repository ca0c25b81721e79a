#pragma once
// Plug-in modules: shared objects the engine opens with dlopen the first time it needs them, so
// the heavy libraries they link (FFmpeg's codecs, libcurl's TLS stack, SDL's X11, Wayland and
// PulseAudio clients) cost nothing at start-up for a run that never uses them. A module is looked
// for next to the executable (an installed game), then where the build made it; it stays loaded
// for the process's life. A module links no engine library: it has no log of its own, so what it
// has to say comes back through its factory's results or a function the caller passes in.
//
// A factory is a C function `T* factory(std::string* error, Args...)`: what it made, or null with
// its reason in *error. (A plain pointer and a string cross the module's edge; a Result, a
// template of the engine's, stays on this side.)
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// The candidate files for module `fileName`: next to the running executable, then `buildPath`.
std::vector<std::filesystem::path> PluginCandidates(const char* fileName, const char* buildPath);
/// The address of `symbol` in the first candidate that loads and has it; or each file tried and
/// why it failed.
Result<void*> OpenPluginSymbol(const std::vector<std::filesystem::path>& candidates, const char* symbol);
/// OpenPluginSymbol on PluginCandidates, once per process and module: later calls get the first outcome.
const Result<void*>& OpenPluginOnce(const char* fileName, const char* buildPath, const char* symbol);

/// Calls the module's factory `symbol` with `args`: what it made; or why the module or its factory
/// is missing, or the factory's own reason for making nothing.
template <typename T, typename... Args>
Result<std::unique_ptr<T>> MakeFromPlugin(const char* fileName, const char* buildPath, const char* symbol,
                                          Args... args) {
  const Result<void*>& entry = OpenPluginOnce(fileName, buildPath, symbol);
  if (entry.HasError()) return entry.GetFailure();
  std::string error;
  std::unique_ptr<T> made(reinterpret_cast<T* (*)(std::string*, Args...)>(entry.Get())(&error, args...));
  if (!made) return Failure{error.empty() ? std::string(symbol) + " made nothing" : std::move(error)};
  return made;
}

/// For a module's factory: what `made` holds, handed over, or null with its failure in *error.
template <typename T>
T* HandOverFromPlugin(Result<std::unique_ptr<T>> made, std::string* error) {
  if (made.HasError()) {
    *error = made.GetError();
    return nullptr;
  }
  return std::move(made).Get().release();
}

}  // namespace engine
