#include "engine/core/plugin_module.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <system_error>

namespace engine {

std::vector<std::filesystem::path> PluginCandidates(const char* fileName, const char* buildPath) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) out.push_back(self.parent_path() / fileName);
  out.emplace_back(buildPath);
  return out;
}

#if defined(__EMSCRIPTEN__)
// The browser build links its backends in; its dlopen aborts rather than fail.
PluginSymbol OpenPluginSymbol(const std::vector<std::filesystem::path>&, const char* symbol) {
  return {.address = nullptr,
          .error = "no plug-in with " + std::string(symbol) + " (the browser build has no plug-in modules)"};
}
#else
PluginSymbol OpenPluginSymbol(const std::vector<std::filesystem::path>& candidates, const char* symbol) {
  PluginSymbol found;
  std::string tried;
  for (const std::filesystem::path& file : candidates) {
    if (!tried.empty()) tried += "; ";
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      tried += why ? why : file.string() + ": cannot open";
      continue;
    }
    found.address = dlsym(module, symbol);
    if (found.address) return found;
    tried += file.string() + ": no " + symbol;
    dlclose(module);
  }
  found.error = "no plug-in with " + std::string(symbol) + " (" + tried + ")";
  return found;
}
#endif

const PluginSymbol& OpenPluginOnce(const char* fileName, const char* buildPath, const char* symbol) {
  static std::mutex mutex;  // process-wide: a module is opened once per process
  static std::map<std::string, PluginSymbol, std::less<>> opened;  // process-wide: a module is opened once per process
  std::lock_guard lock(mutex);
  auto it = opened.find(fileName);
  if (it == opened.end())
    it = opened.emplace(fileName, OpenPluginSymbol(PluginCandidates(fileName, buildPath), symbol)).first;
  return it->second;
}

}  // namespace engine
