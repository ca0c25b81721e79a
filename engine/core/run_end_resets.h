#pragma once
// Class-wide state that scene data sets (a controller's flags, lists that objects register in,
// cached look-ups) must start each run as a fresh process would. Each group adds the reset of its
// class-wide fields when it registers; the resets run when the last live runtime ends, after its
// objects and systems are gone, so a run never sees what the previous run left.
#include <vector>

namespace engine {

class RunEndResets {
 public:
  using Reset = void (*)();

  /// The process's list (the runtime runs it).
  static RunEndResets& Instance();

  /// Adds a reset; adding the same function again keeps the one entry.
  void Add(Reset reset);
  /// Runs every reset in the order they were added.
  void RunAll() const;

 private:
  std::vector<Reset> resets_;
};

}  // namespace engine
