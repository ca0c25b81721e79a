#pragma once
// Internal to engine/prefs (and its tests): the lock by which one game at a time keeps a folder's
// preference store. An flock on a file beside the store, held while the store is open; the system
// drops it when the process ends, however it ends, so no crash leaves a stale lock behind.
#include <filesystem>

#include "engine/core/files.h"

namespace engine::detail {

class StoreLock {
 public:
  enum class State {
    Held,           ///< this store holds the lock
    HeldElsewhere,  ///< another open store (another game) holds it
    Unavailable,    ///< no lock can be had here (a read-only folder, no locks on the file system)
  };

  /// Takes the lock on `lockFile` (made when missing) without waiting.
  static StoreLock Take(const std::filesystem::path& lockFile);

  StoreLock() = default;
  State GetState() const { return state_; }

 private:
  Files::WriteFile file_;
  State state_ = State::Unavailable;
};

}  // namespace engine::detail
