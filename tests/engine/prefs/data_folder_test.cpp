/*
 * Checks how DefaultDataFolder chooses a folder from the flag, XDG_DATA_HOME and HOME. EnvOverride
 * sets these variables for one scope, so the outcome does not depend on who runs the tests.
 */
#include "engine/prefs/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

/// Sets or clears environment variables for one test and restores them afterwards.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // The old value is copied at once because setenv may invalidate the pointer that getenv
    // returned. old_ stays empty if the variable was unset, which differs from set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after it had been changed again.
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataFolder, FollowsTheFlagThenXdgThenHome) {
  struct Case {
    const char* name;
    const char* flag;
    const char* xdg;  ///< null: unset
    const char* home;
    const char* expected;
  };
  // The flag is used exactly as given, even when relative, while the other sources get a prankpose
  // folder appended. XDG_DATA_HOME counts only as an absolute path; otherwise HOME decides.
  const Case cases[] = {
      {"flag wins", "/data/run1", "/xdg", "/home/u", "/data/run1"},
      {"relative flag kept as given", "rel/dir", "/xdg", "/home/u", "rel/dir"},
      {"xdg data home", "", "/xdg", "/home/u", "/xdg/prankpose"},
      {"relative xdg ignored", "", "relative/xdg", "/home/u", "/home/u/.local/share/prankpose"},
      {"empty xdg ignored", "", "", "/home/u", "/home/u/.local/share/prankpose"},
      {"xdg unset", "", nullptr, "/home/u", "/home/u/.local/share/prankpose"},
  };
  for (const Case& c : cases) {
    // Both overrides end with the iteration, so each case starts from the original environment.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(DefaultDataFolder(c.flag), std::filesystem::path(c.expected)) << c.name;
  }
}

TEST(DefaultDataFolder, WithoutHomeVariableUsesAnAbsoluteFolder) {
  EnvOverride xdg("XDG_DATA_HOME", nullptr);
  EnvOverride home("HOME", nullptr);
  const std::filesystem::path folder = DefaultDataFolder();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(folder.filename(), "prankpose");
}

}  // namespace
}  // namespace engine
