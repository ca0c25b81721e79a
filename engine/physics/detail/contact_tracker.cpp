/*
 * Compares this step's reported pairs with those of the step before and turns the difference into
 * events. Finish puts each report in a fixed body order, sorts by key and merges the result with
 * the sorted previous_ list, which it then replaces. Drop takes a body's pairs out of that list
 * between steps.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

namespace {
// Generations are not in the key, so Drop must run before a body's index is reused, or the new
// pair would read as Stay.
uint64_t Key(const ContactEvent& e) { return (uint64_t(e.a.index) << 32) | e.b.index; }
}  // namespace

void ContactTracker::Flip(ContactEvent& e) {
  std::swap(e.a, e.b);
  std::swap(e.userDataA, e.userDataB);
  e.normal = -e.normal;
  e.relativeVelocity = -e.relativeVelocity;
}

ContactEvent ContactTracker::Exit(const Touching& t) {
  return {.phase = ContactPhase::Exit, .trigger = t.trigger, .a = t.a, .b = t.b, .userDataA = t.userDataA,
          .userDataB = t.userDataB};
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
  order_.clear();
  for (uint32_t i = 0; i < current_.size(); ++i) {
    ContactEvent& e = current_[i];
    if (e.b.index < e.a.index) Flip(e);
    order_.push_back({Key(e), i});
  }
  // Manifolds keep their order from step to step, so the keys are often sorted already.
  if (!std::is_sorted(order_.begin(), order_.end())) std::sort(order_.begin(), order_.end());
  next_.clear();
  size_t p = 0;
  for (size_t o = 0; o < order_.size(); ++o) {
    const uint64_t key = order_[o].first;
    // A pair may be reported by more than one manifold; its first report stands for it.
    if (o > 0 && order_[o - 1].first == key) continue;
    // Previous {1-2, 3-4} against current {3-4, 5-6} gives Exit 1-2, Stay 3-4, Enter 5-6.
    for (; p < previous_.size() && previous_[p].key < key; ++p) out.push_back(Exit(previous_[p]));
    const bool stays = p < previous_.size() && previous_[p].key == key;
    if (stays) ++p;
    ContactEvent& e = out.emplace_back(current_[order_[o].second]);
    e.phase = stays ? ContactPhase::Stay : ContactPhase::Enter;
    // Appended in key order, which the next step's merge relies on.
    next_.push_back({key, e.a, e.b, e.userDataA, e.userDataB, e.trigger});
  }
  for (; p < previous_.size(); ++p) out.push_back(Exit(previous_[p]));
  previous_.swap(next_);
  current_.clear();
}

void ContactTracker::Drop(BodyId body, std::vector<ContactEvent>& out) {
  auto gone = [&](const Touching& t) { return t.a == body || t.b == body; };
  for (const Touching& t : previous_)
    if (gone(t)) out.push_back(Exit(t));
  std::erase_if(previous_, gone);
}

}  // namespace engine::detail
