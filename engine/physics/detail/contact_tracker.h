#pragma once
// Turns the set of pairs touching after each step into Enter / Stay / Exit events, in pair order.
// Pure bookkeeping, no simulation types. Internal to engine/physics (its tests may include it).
#include <cstdint>
#include <vector>

#include "engine/physics/physics_events.h"

namespace engine::detail {

class ContactTracker {
 public:
  /// Records one touching pair of this step; the phase is ignored and a/b may come in any order.
  void Touch(ContactEvent contact);
  /// Ends the step: appends one event per pair that touches now or did before, in pair order.
  void Finish(std::vector<ContactEvent>& out);
  /// Appends an Exit for every pair of `body` and forgets them (the body left the world).
  void Drop(BodyId body, std::vector<ContactEvent>& out);
  size_t TouchingCount() const { return previous_.size(); }
  void Clear();

 private:
  std::vector<ContactEvent> previous_;
  std::vector<ContactEvent> current_;
};

}  // namespace engine::detail
