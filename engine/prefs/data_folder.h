#pragma once
// Where the run keeps what it saves (the preference store, among others).
#include <filesystem>
#include <string_view>

namespace engine {

/// `dataDirFlag` (the --data-dir value) when given; else $XDG_DATA_HOME/prankpose when that is an
/// absolute path (relative values are ignored, as XDG asks); else ~/.local/share/prankpose with the
/// home from $HOME or the user database; else <temp>/prankpose with a warning. Not created here.
std::filesystem::path DefaultDataFolder(std::string_view dataDirFlag = {});

}  // namespace engine
