/*
 * Opens shared objects at run time and hands back the address of one named symbol. Candidate paths
 * are tried in order, the first that loads and has the symbol wins, and the failures on the way
 * are joined into one message. OpenPluginOnce puts a lock and a process-wide table in front, so a
 * success or a failure is settled by the first call.
 */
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
Result<void*> OpenPluginSymbol(const std::vector<std::filesystem::path>&, const char* symbol) {
  return Fail("no plug-in with {} (the browser build has no plug-in modules)", symbol);
}
#else
Result<void*> OpenPluginSymbol(const std::vector<std::filesystem::path>& candidates, const char* symbol) {
  std::string tried;
  for (const std::filesystem::path& file : candidates) {
    if (!tried.empty()) tried += "; ";
    // RTLD_NOW makes an unresolved function fail here, where the next candidate can still be
    // tried, rather than at its first call.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      // dlerror clears its message as it returns it, so it is read once and kept.
      const char* why = dlerror();
      tried += why ? why : file.string() + ": cannot open";
      continue;
    }
    if (void* address = dlsym(module, symbol)) return address;
    tried += file.string() + ": no " + symbol;
    dlclose(module);
  }
  return Fail("no plug-in with {} ({})", symbol, tried);
}
#endif

const Result<void*>& OpenPluginOnce(const char* fileName, const char* buildPath, const char* symbol) {
  static std::mutex mutex;  // process-wide: a module is opened once per process
  static std::map<std::string, Result<void*>, std::less<>> opened;  // process-wide: a module is opened once per process
  std::lock_guard lock(mutex);
  // The file name alone is the key: buildPath and symbol count only on the first call.
  auto it = opened.find(fileName);
  if (it == opened.end())
    it = opened.emplace(fileName, OpenPluginSymbol(PluginCandidates(fileName, buildPath), symbol)).first;
  return it->second;
}

}  // namespace engine
