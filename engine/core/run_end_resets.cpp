/*
 * Keeps a process-wide list of reset functions, ignoring null and repeated ones, and calls them in
 * the order added.
 */
#include "engine/core/run_end_resets.h"

#include <algorithm>

namespace engine {

RunEndResets& RunEndResets::Instance() {
  static RunEndResets resets;
  return resets;
}

void RunEndResets::Add(Reset reset) {
  if (reset && std::find(resets_.begin(), resets_.end(), reset) == resets_.end()) resets_.push_back(reset);
}

void RunEndResets::RunAll() const {
  for (Reset reset : resets_) reset();
}

}  // namespace engine
