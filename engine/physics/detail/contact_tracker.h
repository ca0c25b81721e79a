#pragma once
// Turns the set of pairs touching after each step into Enter / Stay / Exit events, in pair order.
// Pure bookkeeping, no simulation types. Internal to engine/physics (its tests may include it).
#include <cstdint>
#include <vector>

#include "engine/physics/physics_events.h"

namespace engine::detail {

class ContactTracker {
 public:
  /// A report of one touching pair of this step, for the caller to fill in place (a step reads
  /// hundreds, so no copy each); the phase is ignored and a/b may come in any order.
  ContactEvent& Report() { return current_.emplace_back(); }
  /// Ends the step: appends one event per pair that touches now or did before, in pair order.
  void Finish(std::vector<ContactEvent>& out);
  /// Appends an Exit for every pair of `body` and forgets them (the body left the world).
  void Drop(BodyId body, std::vector<ContactEvent>& out);
  size_t TouchingCount() const { return previous_.size(); }

 private:
  /// What an Exit needs of a pair that touched.
  struct Touching {
    uint64_t key;
    BodyId a, b;
    uint64_t userDataA, userDataB;
    bool trigger;
  };
  static void Flip(ContactEvent& e);
  static ContactEvent Exit(const Touching& t);

  /// pairs touching after the last step, in key order
  std::vector<Touching> previous_;
  /// this step's reports, in manifold order
  std::vector<ContactEvent> current_;
  /// (pair key, index into current_), sorted; cheaper to sort than whole events
  std::vector<std::pair<uint64_t, uint32_t>> order_;
  std::vector<Touching> next_;
};

}  // namespace engine::detail
