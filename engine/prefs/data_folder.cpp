/*
 * Chooses the folder for saved data by trying the flag, XDG_DATA_HOME, the home folder and the
 * temporary folder in turn. It only builds the path and does not create the folder.
 */
#include "engine/prefs/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kAppFolder = "prankpose";

// A relative value counts as unset, so the caller moves on to its next choice.
std::filesystem::path AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
  if (auto home = AbsoluteEnv("HOME"); !home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with found null when the user has no entry. pw_dir points into buffer, so
  // it is copied into a path before buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DefaultDataFolder(std::string_view dataDirFlag) {
  // The flag is used as given, without kAppFolder added.
  if (!dataDirFlag.empty()) return std::filesystem::path(dataDirFlag);
  if (auto xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / kAppFolder;
  if (auto home = HomeFolder(); !home.empty()) return home / ".local" / "share" / kAppFolder;
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  Log::Warn("No home folder found ($HOME unset, no user entry): saving data under '{}'", (temp / kAppFolder).string());
  return temp / kAppFolder;
}

}  // namespace engine
