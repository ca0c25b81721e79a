#pragma once
// What a run's system keeps of the components that join it: a serial that tells it from any
// later system, and the list of its members in the order they joined.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A serial for a system being made: never 0 and never given twice in the process, so a
/// component that keeps the serial of the system it joined never takes a later one for it.
uint64_t NewSystemSerial();

/// The components that joined one system, by weak reference in the order they joined. `Mark`
/// is a field of the component that holds the serial of the system whose list has it (0 for
/// none): a join costs no search, a second join does nothing, and a later system of the same
/// kind lists the component afresh. A gone component reads as null until it is dropped; index
/// loops (Size, operator[]) also reach the members that join on the way.
template <typename T, uint64_t T::*Mark>
class SystemMembers {
 public:
  /// The list of the system with this serial.
  explicit SystemMembers(uint64_t serial) : serial_(serial) {}

  /// Lists `member` at the end unless this list has it already.
  void Join(T& member) {
    if (member.*Mark == serial_) return;
    member.*Mark = serial_;
    refs_.emplace_back(&member);
  }
  /// Takes `member` off the list (it may join again, at the end), and the gone ones with it.
  void Leave(T& member) {
    if (member.*Mark == serial_) member.*Mark = 0;
    std::erase_if(refs_, [&](const Ref<T>& r) {
      const T* t = r.Get();
      return !t || t == &member;
    });
  }
  /// Calls `keep` on each member in order, those that join meanwhile included, and takes off
  /// the list the ones it returns false for, and the gone ones. `keep` must not make a member
  /// leave.
  template <typename F>
  void Retain(F&& keep) {
    size_t kept = 0;
    for (size_t i = 0; i < refs_.size(); ++i) {
      T* member = refs_[i].Get();
      if (!member) continue;
      if (!keep(*member)) {
        member->*Mark = 0;
        continue;
      }
      refs_[kept++] = refs_[i];
    }
    refs_.resize(kept);
  }
  /// Drops the entries of gone members, keeping the order of the others.
  void Compact() {
    std::erase_if(refs_, [](const Ref<T>& r) { return !r.Get(); });
  }

  /// Entries, gone members included until they are dropped.
  size_t Size() const { return refs_.size(); }
  /// The member at `index`, or null when it is gone.
  T* operator[](size_t index) const { return refs_[index].Get(); }
  auto begin() const { return refs_.begin(); }
  auto end() const { return refs_.end(); }

 private:
  uint64_t serial_;
  std::vector<Ref<T>> refs_;
};

}  // namespace engine
