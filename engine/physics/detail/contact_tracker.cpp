#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

namespace {

uint64_t Key(const ContactEvent& e) { return (uint64_t(e.a.index) << 32) | e.b.index; }
bool KeyLess(const ContactEvent& l, const ContactEvent& r) { return Key(l) < Key(r); }

ContactEvent AsExit(const ContactEvent& was) {
  return {.phase = ContactPhase::Exit, .trigger = was.trigger, .a = was.a, .b = was.b, .userDataA = was.userDataA,
          .userDataB = was.userDataB};
}

}  // namespace

void ContactTracker::Touch(ContactEvent contact) {
  if (contact.b.index < contact.a.index) {
    std::swap(contact.a, contact.b);
    std::swap(contact.userDataA, contact.userDataB);
    contact.normal = -contact.normal;
    contact.relativeVelocity = -contact.relativeVelocity;
  }
  current_.push_back(contact);
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
  std::sort(current_.begin(), current_.end(), KeyLess);
  // A pair may be reported by more than one manifold; its first report stands for it.
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const ContactEvent& l, const ContactEvent& r) { return Key(l) == Key(r); }),
                 current_.end());
  size_t p = 0, c = 0;
  while (p < previous_.size() || c < current_.size()) {
    if (c == current_.size() || (p < previous_.size() && Key(previous_[p]) < Key(current_[c]))) {
      out.push_back(AsExit(previous_[p++]));
    } else {
      ContactEvent e = current_[c];
      const bool stays = p < previous_.size() && Key(previous_[p]) == Key(e);
      e.phase = stays ? ContactPhase::Stay : ContactPhase::Enter;
      if (stays) ++p;
      out.push_back(e);
      ++c;
    }
  }
  previous_.swap(current_);
  current_.clear();
}

void ContactTracker::Drop(BodyId body, std::vector<ContactEvent>& out) {
  auto gone = [&](const ContactEvent& e) { return e.a == body || e.b == body; };
  for (const ContactEvent& e : previous_)
    if (gone(e)) out.push_back(AsExit(e));
  std::erase_if(previous_, gone);
}

void ContactTracker::Clear() {
  previous_.clear();
  current_.clear();
}

}  // namespace engine::detail
